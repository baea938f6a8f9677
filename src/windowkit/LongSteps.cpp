#include "windowkit/LongSteps.h"

#include "windowkit/ChildWindow.h"
#include "windowkit/LongWork.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMetaMethod>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>

#include <array>
#include <memory>
#include <vector>

// The toolkit's signal hooks, as its own test library declares them (qobject_p.h): called
// before the first and after the last handler of every signal emitted.
struct QSignalSpyCallbackSet {
    using BeginCallback = void (*)(QObject* caller, int signalIndex, void** argv);
    using EndCallback = void (*)(QObject* caller, int signalIndex);
    BeginCallback signal_begin_callback, slot_begin_callback;
    EndCallback signal_end_callback, slot_end_callback;
};
void Q_CORE_EXPORT qt_register_signal_spy_callbacks(QSignalSpyCallbackSet* callback_set);

namespace {

// A signal that starts a step: its index among the signals of its class and the class's
// ancestors, as the hooks are given it.
struct StepSignal {
    int Index = -1;
    const QMetaObject* Class = nullptr;
};

template <class Signal>
StepSignal Of(Signal signal)
{
    const QMetaMethod method = QMetaMethod::fromSignal(signal);
    const QMetaObject* owner = method.enclosingMetaObject();
    int index = 0;
    for (int m = 0; m < method.methodIndex(); ++m)
        if (owner->method(m).methodType() == QMetaMethod::Signal) ++index;
    return {index, owner};
}

const std::array<StepSignal, 7>& StepSignals()
{
    static const std::array<StepSignal, 7> starting = {
        Of(&QComboBox::currentIndexChanged), Of(&QTabWidget::currentChanged), Of(&QListWidget::itemChanged),
        Of(&QTableWidget::itemChanged),      Of(&QAbstractButton::clicked),   Of(&QAbstractButton::toggled),
        Of(&QAction::triggered),
    };
    return starting;
}

// The step running now: the emission that started it (its sender and signal) and how deep
// that same emission is nested in itself. Signals of other threads pass the hooks too: each
// thread sees its own (none but the user interface's ever starts one).
struct Running {
    QObject* Caller = nullptr;
    int Index = -1;
    int Depth = 0;
    std::unique_ptr<LongWork> Work;
};
thread_local Running* running = nullptr;

bool StartsAStep(QObject* caller, int index)
{
    for (const StepSignal& s : StepSignals())
        if (s.Index == index && caller->metaObject()->inherits(s.Class)) return true;
    return false;
}

ChildWindow* WindowOf(QObject* object)
{
    for (int up = 0; object && up < 64; ++up, object = object->parent())
        if (auto* window = qobject_cast<ChildWindow*>(object)) return window;
    return nullptr;
}

void Begin(QObject* caller, int index, void**)
{
    if (running) {
        if (caller == running->Caller && index == running->Index) ++running->Depth;
        return;
    }
    // Every signal of the program passes here: the cheap tests first.
    if (!caller || !StartsAStep(caller, index)) return;
    if (!qApp || QThread::currentThread() != qApp->thread()) return;
    ChildWindow* window = WindowOf(caller);
    if (!window || !window->ExpectsLongStep()) return;
    running = new Running{caller, index, 1, nullptr};
    running->Work = std::make_unique<LongWork>(window, QStringLiteral("Working on %1...").arg(window->windowTitle()), true);
}

void End(QObject* caller, int index)
{
    if (!running || caller != running->Caller || index != running->Index) return;
    if (--running->Depth > 0) return;
    Running* ended = running;
    running = nullptr;
    delete ended;
}

} // namespace

namespace LongSteps {

void Install()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    StepSignals();
    static QSignalSpyCallbackSet hooks{Begin, nullptr, End, nullptr};
    qt_register_signal_spy_callbacks(&hooks);
}

} // namespace LongSteps

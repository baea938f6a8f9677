#include "windowkit/LongSteps.h"

#include "windowkit/ChildWindow.h"
#include "windowkit/LongWork.h"

namespace {

// The window a control belongs to: its nearest ancestor that is a kit window.
ChildWindow* WindowOf(const QObject* object)
{
    constexpr int MostLevels = 64;
    for (int up = 0; object && up < MostLevels; ++up, object = object->parent())
        if (auto* window = qobject_cast<ChildWindow*>(const_cast<QObject*>(object))) return window;
    return nullptr;
}

} // namespace

namespace LongSteps {

Scope::Scope(const QObject* control)
{
    ChildWindow* window = WindowOf(control);
    if (window && window->ExpectsLongStep())
        work_ = std::make_unique<LongWork>(window, QStringLiteral("Working on %1...").arg(window->windowTitle()), true);
}

Scope::~Scope() = default;

} // namespace LongSteps

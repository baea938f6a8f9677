// Every control of every window the menus open starts its step through the window kit's one
// rule for the busy cursor (windowkit/LongSteps.h). With every step taken as long (the
// threshold lowered to nothing), each popup, tab panel, box, button, field, slider and
// check list whose change has a handler is changed once: the busy cursor must show. A
// handler connected past the rule shows none, whatever its window computes.
#include "AppHarness.h"
#include "WindowSweep.h"

#include "../bench/LevelsData.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>

#include <string>

namespace {

using ::Sweep::Connected;

// Changes the control as a user would when a step's handler listens to that change; false
// when nothing listens (or the control offers no other state).
bool ChangeListenedTo(QWidget& widget)
{
    if (auto* menu = qobject_cast<QComboBox*>(&widget)) {
        if (menu->count() < 2 || !Connected(*menu, &QComboBox::currentIndexChanged)) return false;
        menu->setCurrentIndex((menu->currentIndex() + 1) % menu->count());
        return true;
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(&widget)) {
        if (tabs->count() < 2 || !Connected(*tabs, &QTabWidget::currentChanged)) return false;
        tabs->setCurrentIndex((tabs->currentIndex() + 1) % tabs->count());
        return true;
    }
    if (qobject_cast<QCheckBox*>(&widget) || qobject_cast<QPushButton*>(&widget) || qobject_cast<QRadioButton*>(&widget)) {
        auto* button = static_cast<QAbstractButton*>(&widget);
        if (!Connected(*button, &QAbstractButton::clicked) && !Connected(*button, &QAbstractButton::toggled)) return false;
        if (!button->isEnabled()) return false;
        button->click();
        return true;
    }
    if (auto* field = qobject_cast<QLineEdit*>(&widget)) {
        if (!Connected(*field, &QLineEdit::textChanged)) return false;
        field->setText(field->text() + u'1');
        return true;
    }
    if (auto* slider = qobject_cast<QSlider*>(&widget)) {
        if (slider->minimum() == slider->maximum() || !Connected(*slider, &QSlider::valueChanged)) return false;
        slider->setValue(slider->value() == slider->maximum() ? slider->minimum() : slider->value() + 1);
        return true;
    }
    if (auto* list = qobject_cast<QListWidget*>(&widget)) {
        if (!Connected(*list, &QListWidget::itemChanged)) return false;
        for (int row = 0; row < list->count(); ++row)
            if (QListWidgetItem* item = list->item(row); item->flags() & Qt::ItemIsUserCheckable) {
                item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
                return true;
            }
    }
    return false;
}

using StepCursor = AppHarness;

TEST_F(StepCursor, EveryListenedControlOfEveryWindowStartsItsStepThroughTheRule)
{
    const double threshold = ChildWindow::LongStepWork;
    ChildWindow::LongStepWork = 0;
    auto owned = std::make_unique<DataWindow>();
    owned->ImportBytes(::Sweep::WithNumbers(Bench::LevelsData(40, 8, 3)));
    DataWindow* data = ShowData(std::move(owned));
    int changed = 0;
    for (const CommandTable::Entry* entry : ::Sweep::WindowCommands()) {
        app.ChangeFrontDataWindow(data);
        app.RefreshMenus();
        const QAction* action = frame.Bar()->Item(QString::fromLatin1(entry->name));
        if (!action || !action->isEnabled()) continue;
        const QSet<QWidget*> before = ::Sweep::Windows();
        app.Dispatch(QString::fromLatin1(entry->name));
        ::Sweep::Settle();
        for (QWidget* made : ::Sweep::Windows()) {
            auto* window = qobject_cast<ChildWindow*>(made);
            if (before.contains(made) || !window) continue;
            QPointer<ChildWindow> alive(window);
            const QList<QWidget*> controls = window->findChildren<QWidget*>();
            for (int i = 0; alive && i < static_cast<int>(controls.size()); ++i) {
                const QPointer<QWidget> control = controls[i];
                if (!control) continue;
                const auto* button = qobject_cast<QAbstractButton*>(control.data());
                const std::string name = entry->name + std::string(": ") + control->metaObject()->className() + " #" +
                                         std::to_string(i) + (button ? " " + button->text().toStdString() : std::string());
                const int busy = LongWork::BusyTimes();
                if (!ChangeListenedTo(*control)) continue;
                ::Sweep::Settle();
                ++changed;
                EXPECT_GT(LongWork::BusyTimes(), busy) << name << " changed without the busy cursor";
            }
        }
        ::Sweep::CloseNew(before);
    }
    ChildWindow::LongStepWork = threshold;
    // The windows' popups, pages and boxes were reached.
    EXPECT_GE(changed, 60);
}

// Edit > Colour and Edit > Slice are steps of the data window: each visits every row (and
// draws a legend of every level, or lists every value), so the busy cursor shows from its
// start when the rows reach the threshold of the windows' steps, and not below it.
TEST_F(StepCursor, TheDataWindowsOwnStepsShowTheBusyCursorWhenItsRowsMakeThemLong)
{
    const double threshold = ChildWindow::LongStepWork;
    DataWindow* data = PasteTable(QStringLiteral("Id\tY\na\t1\nb\t2\nc\t3\nd\t4\n"));
    ASSERT_NE(data, nullptr);
    QMenu* colour = frame.Bar()->Submenu("EditColour");
    ASSERT_EQ(colour->actions().size(), 3);
    for (const double rows : {5.0, 4.0}) {
        ChildWindow::LongStepWork = rows;
        int busy = LongWork::BusyTimes();
        colour->actions()[rows == 4.0 ? 1 : 2]->trigger();
        EXPECT_EQ(LongWork::BusyTimes() > busy, rows <= 4.0) << "colour, threshold " << rows;
        EXPECT_TRUE(data->ColourLabels());
        busy = LongWork::BusyTimes();
        const QSet<QWidget*> before = ::Sweep::Windows();
        app.Dispatch(QStringLiteral("EditSlice"));
        EXPECT_EQ(::Sweep::Windows().size(), before.size() + 1);
        EXPECT_EQ(LongWork::BusyTimes() > busy, rows <= 4.0) << "slice, threshold " << rows;
        ::Sweep::CloseNew(before);
    }
    ChildWindow::LongStepWork = threshold;
}

} // namespace

/*
 * Keeps each mark as a dynamic property on the control itself, and searches the widget tree for
 * them.
 */
#include "beside/ResultPlace.h"

#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* kMarked = "resultPlace";

} // namespace

void ResultPlace::Mark(QWidget& control) { control.setProperty(kMarked, true); }

// A control never marked gives an invalid QVariant, which reads as false.
bool ResultPlace::Marked(const QWidget& control) { return control.property(kMarked).toBool(); }

QWidget* ResultPlace::Outermost(const QWidget& window)
{
    // Children come parents first: an outer place is met before the places inside it.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // findChildren also returns dialogs parented to the window, and those are windows of their
        // own.
        if (!Marked(*control) || control->isWindow()) continue;
        bool outermost = true;
        for (const QWidget* above = control->parentWidget(); outermost && above && above != &window;
             above = above->parentWidget())
            outermost = !above->isWindow() && !Marked(*above);
        if (outermost) return control;
    }
    return nullptr;
}

#pragma once
// The one rule for the busy cursor of a window's steps: a step is what a control of a window
// starts by the signal that announces a user's change (a popup's choice, a tab page, a ticked
// row, a pressed button or box, a menu item) and lasts until that signal's last handler has
// returned. When the window's sizes say the step may be long (ChildWindow::ExpectsLongStep:
// rows times the window's work past LongWork::LongStep), the step runs inside a LongWork that
// expects long work, so the busy cursor shows from its start, whichever handler the window
// connected; a shorter step runs as before. The windows' own LongWork blocks report to it.
//
// Qt offers no public hook that runs before a signal's first slot: the rule uses the signal
// hooks the toolkit's test library uses (qt_register_signal_spy_callbacks), which see every
// emission on the user-interface thread. Installing is idempotent; the windows' base installs
// it at its first window.
namespace LongSteps {

void Install();

} // namespace LongSteps

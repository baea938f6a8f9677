#pragma once
// A greyed command or control says why: the reason is its tooltip and its status-bar text,
// and it is enabled exactly when there is no reason. A caller computes the reason from the
// rule that would grey it and hands only that over, so the rule and its explanation cannot
// drift apart.
class QAction;
class QString;
class QWidget;

namespace WhyGreyed {

// Enables the control when `reason` is empty; otherwise greys it and shows the reason as
// its tooltip and, while the pointer is over it, in the frame's status bar.
void Set(QWidget& control, const QString& reason);
// The same for a menu item (whose tooltip falls back to its caption while it is enabled).
void Set(QAction& action, const QString& reason);

} // namespace WhyGreyed

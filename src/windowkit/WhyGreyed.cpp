/*
 * One string drives all three properties, so an empty reason enables the item and also clears the
 * tooltip and status tip set before.
 */
#include "windowkit/WhyGreyed.h"

#include <QAction>
#include <QString>
#include <QWidget>

namespace WhyGreyed {

void Set(QWidget& control, const QString& reason)
{
    control.setEnabled(reason.isEmpty());
    control.setToolTip(reason);
    control.setStatusTip(reason);
}

void Set(QAction& action, const QString& reason)
{
    action.setEnabled(reason.isEmpty());
    action.setToolTip(reason);
    action.setStatusTip(reason);
}

} // namespace WhyGreyed

#pragma once
// The controls of a tab panel's pages that belong to the window itself, placed by window
// coordinates over the panel: each page shows its own controls and hides the others'. The
// page a panel shows is read as a value with ShownPage (windowkit/Popups.h).
#include "windowkit/Popups.h"

#include <QTabWidget>

#include <vector>

namespace Regression {

inline void KeepPageControls(QTabWidget* panel, std::vector<std::vector<QWidget*>> pages)
{
    const auto show = [pages](int shown) {
        for (int p = 0; p < static_cast<int>(pages.size()); ++p)
            for (QWidget* control : pages[static_cast<std::size_t>(p)]) {
                control->setVisible(p == shown);
                if (p == shown) control->raise();
            }
    };
    QObject::connect(panel, &QTabWidget::currentChanged, panel, show);
    show(panel->currentIndex());
}

} // namespace Regression

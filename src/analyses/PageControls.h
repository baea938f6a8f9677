#pragma once
// The controls of a tab panel's pages that belong to the window itself, placed by window
// coordinates over the panel: each page shows its own controls and hides the others'. And
// the page a panel shows, read as a value.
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

// The page a tab panel shows, as the value of an enumeration listing its pages in tab order;
// fallback when it shows none of them.
template <class Page>
Page ShownPage(const QTabWidget* panel, int pages, Page fallback)
{
    const int i = panel->currentIndex();
    return i >= 0 && i < pages ? static_cast<Page>(i) : fallback;
}

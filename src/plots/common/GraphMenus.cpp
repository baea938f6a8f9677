#include "plots/common/GraphMenus.h"

#include "plot/PictureCopy.h"

#include <QString>

namespace GraphMenus {

bool Action(const QString& item, const PlotClass& plot, const std::function<void()>& swapAxes)
{
    if (item == u"FileSave") {
        Graphs::SavePicture(plot);
        return true;
    }
    if (item == u"EditSwapAxes") {
        swapAxes();
        return true;
    }
    return false;
}

void Enable(DocumentWindow::Enabler& enable)
{
    enable.Enable(QStringLiteral("EditSwapAxes"), true);
    enable.Enable(QStringLiteral("FileSave"), true);
}

} // namespace GraphMenus

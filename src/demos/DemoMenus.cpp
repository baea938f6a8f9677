#include "demos/DemoMenus.h"

#include "plot/PictureCopy.h"

#include <QWidget>

namespace DemoMenus {

bool Act(QWidget& window, const QString& item, const PlotClass* plot)
{
    if (item == u"FileClose")
        window.close();
    else if (plot && item == u"EditCopy")
        Graphs::CopyPicture(*plot);
    else if (plot && item == u"FileSave")
        Graphs::SavePicture(*plot);
    else
        return false;
    return true;
}

void Enable(DocumentWindow::Enabler& enable, bool plot)
{
    enable.Enable(QStringLiteral("FileClose"), true);
    if (!plot) return;
    enable.Enable(QStringLiteral("EditCopy"), true);
    enable.Enable(QStringLiteral("FileSave"), true);
}

} // namespace DemoMenus

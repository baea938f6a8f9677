#include "demos/DemoMenus.h"

#include "data/DataChild.h"
#include "plot/PictureCopy.h"

#include <QWidget>

namespace DemoMenus {

bool Act(QWidget& window, const QString& item, const PlotClass* plot)
{
    if (item == u"FileClose")
        CloseWithFrame(window); // the document's frame goes with it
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

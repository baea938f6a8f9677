/*
 * Runs and enables the menu commands the demonstration windows share, with copying and saving tied
 * to the presence of a plot.
 */
#include "demos/DemoMenus.h"

#include "data/DataChild.h"
#include "plot/PictureCopy.h"

#include <QWidget>

namespace DemoMenus {

// False leaves the command to the caller, as for EditCopy when plot is null.
bool Act(QWidget& window, Command command, const PlotClass* plot)
{
    if (command == Command::FileClose)
        CloseWithFrame(window); // the document's frame goes with it
    else if (plot && command == Command::EditCopy)
        Graphs::CopyPicture(*plot);
    else if (plot && command == Command::FileSave)
        Graphs::SavePicture(*plot);
    else
        return false;
    return true;
}

// Keep these conditions in step with Act, or an enabled item would do nothing.
void Enable(DocumentWindow::Enabler& enable, bool plot)
{
    enable.Enable(Command::FileClose, true);
    if (!plot) return;
    enable.Enable(Command::EditCopy, true);
    enable.Enable(Command::FileSave, true);
}

} // namespace DemoMenus

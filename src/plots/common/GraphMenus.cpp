/*
 * Handles Save and Swap Axes for the graph windows; Action returns false for other commands,
 * leaving them to the caller, and Enable switches on the same two.
 */
#include "plots/common/GraphMenus.h"

#include "plot/PictureCopy.h"

namespace GraphMenus {

bool Action(Command command, const PlotClass& plot, const std::function<void()>& swapAxes)
{
    if (command == Command::FileSave) {
        Graphs::SavePicture(plot);
        return true;
    }
    if (command == Command::EditSwapAxes) {
        swapAxes();
        return true;
    }
    return false;
}

void Enable(DocumentWindow::Enabler& enable)
{
    enable.Enable(Command::EditSwapAxes, true);
    enable.Enable(Command::FileSave, true);
}

} // namespace GraphMenus

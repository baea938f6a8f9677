#pragma once
// The menu items that the graph windows handle alike: File > Save saves the picture of the
// plot last drawn (the tab shown), Edit > Swap Axes runs the window's own swap.
#include "data/AppServices.h"

#include <functional>

class PlotClass;

namespace GraphMenus {

// True when the command was one of the two and has been handled.
bool Action(Command command, const PlotClass& plot, const std::function<void()>& swapAxes);
// Enables Swap Axes and Save.
void Enable(DocumentWindow::Enabler& enable);

} // namespace GraphMenus

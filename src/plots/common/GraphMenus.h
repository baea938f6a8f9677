#pragma once
// The menu items that the graph windows handle alike: File > Save saves the picture of the
// plot last drawn (the tab shown), Edit > Swap Axes runs the window's own swap.
#include "data/AppServices.h"

#include <functional>

class PlotClass;
class QString;

namespace GraphMenus {

// True when the item was one of the two and has been handled.
bool Action(const QString& item, const PlotClass& plot, const std::function<void()>& swapAxes);
// Enables Swap Axes and Save.
void Enable(DocumentWindow::Enabler& enable);

} // namespace GraphMenus

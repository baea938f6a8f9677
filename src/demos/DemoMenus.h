#pragma once
// The menu items of the demonstration windows: File > Close for all, and Edit > Copy and
// File > Save of the plot for those that draw one.
#include "data/AppServices.h"

class PlotClass;
class QWidget;

namespace DemoMenus {

// Runs File > Close, and with a plot Edit > Copy and File > Save; true when the command was
// the window's.
bool Act(QWidget& window, Command command, const PlotClass* plot = nullptr);
void Enable(DocumentWindow::Enabler& enable, bool plot = false);

} // namespace DemoMenus

#pragma once
// The windows that menu commands open, by menu item name. An entry whose window class is
// not part of the program yet has no factory; its item then stays disabled. A factory only
// constructs its window: App finds the data window, registers, opens and shows it.
#include <functional>
#include <vector>

class ChildWindow;
class CutWindow;
class DataWindow;
class QWidget;

namespace WindowCommands {

// Constructs a window on the front data window.
using ChildFactory = std::function<ChildWindow*(DataWindow&)>;
// Constructs a window that belongs to no data window.
using WindowFactory = std::function<QWidget*()>;

// Analysis and graph windows, registered as children of the front data window.
struct ChildCommand {
    const char* Item;
    ChildFactory Create; // empty while the window class is missing
};
const std::vector<ChildCommand>& Children();

// Windows independent of every data window (the demonstrations).
struct IndependentCommand {
    const char* Item;
    WindowFactory Create;
};
const std::vector<IndependentCommand>& Independent();

// Editing sheets over the front data window. With ColoursAndSlicesOff the front data
// window's colouring and slices are turned off before the sheet is created.
struct SheetCommand {
    ChildCommand Window;
    bool ColoursAndSlicesOff;
};
const std::vector<SheetCommand>& Sheets();

// The slice window, a floating window over the front data window.
std::function<CutWindow*(DataWindow&)> SliceWindow();
// The assistant, opened by the About item with Option held (empty while missing).
WindowFactory Assistant();

} // namespace WindowCommands

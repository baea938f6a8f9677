#pragma once
// The windows that menu commands open, by menu item name. An entry whose window class is
// not part of the program yet has no factory; its item then stays disabled.
#include <QString>

#include <functional>
#include <vector>

class ChildWindow;
class QWidget;

namespace WindowCommands {

// A command that creates a window of one class.
template <class Window>
struct Command {
    const char* Item;
    std::function<Window*()> Create; // empty while the window class is missing
};

// Analysis and graph windows, registered as children of the front data window.
const std::vector<Command<ChildWindow>>& Children();
// Windows independent of every data window (the demonstrations).
const std::vector<Command<QWidget>>& Independent();
// Editing sheets over the front data window. With ColoursAndSlicesOff the front data
// window's colouring and slices are turned off before the sheet is created.
struct SheetCommand {
    Command<ChildWindow> Window;
    bool ColoursAndSlicesOff;
};
const std::vector<SheetCommand>& Sheets();
// The slice window, a floating window over the front data window (empty while missing).
std::function<QWidget*()> SliceWindow();
// The assistant, opened by the About item with Option held (empty while missing).
std::function<QWidget*()> Assistant();

} // namespace WindowCommands

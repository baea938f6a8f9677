#pragma once
// Every entry of the shared menu bar, in order, as one table: the menus, submenus and
// separators that shape the bar, and one record per command with its caption, shortcut,
// what choosing it does and when it can be chosen. The menu bar, App's dispatch and the
// enabling rules are all made from this table; every other part of the program finds an
// item by its name. A command's record names it by its enumerator (data/Command.h), the one
// its handlers name it by.
#include "data/Command.h"

#include <functional>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

class App;
class ChildWindow;
class CutWindow;
class DataWindow;
class QWidget;

namespace CommandTable {

enum class Kind {
    Menu,      // a top-level menu of the bar
    Item,      // a command
    Choice,    // a command that carries a checkmark
    Submenu,   // an item that holds a submenu (its entries follow with it as parent)
    Separator, // a dividing line; nothing refers to it
    Quit,      // the platform's quit item
    About,     // the platform's application-menu item
};

// Constructs a window on the front data window. A factory only constructs its window: App
// finds the data window, opens, registers and shows it.
using ChildFactory = std::function<ChildWindow*(DataWindow&)>;
// Constructs a window that belongs to no data window.
using WindowFactory = std::function<QWidget*()>;

// What choosing an entry does once the front document window has not handled it.
struct Nothing {};         // menus, submenu holders and separators
struct FrontWindowOnly {}; // only the front document window handles it (Close, Save, Copy, ...)
struct Quits {};           // App::Dispatch closes the frame and quits before any window is asked
// Opens an analysis or graph window registered as a child of the front data window.
struct OpensChild {
    ChildFactory Create;
};
// Opens an editing sheet over the front data window. With ColoursAndSlicesOff the data
// window's colouring and slices are turned off before the sheet is created.
struct OpensSheet {
    ChildFactory Create;
    bool ColoursAndSlicesOff;
};
// Opens a window independent of every data window (the demonstrations).
struct OpensIndependent {
    WindowFactory Create;
};
// Runs one of the application's own handlers.
struct RunsOnApp {
    bool (App::*Run)();
};
// Runs one of the front data window's own handlers (the sheet's rows and columns).
struct RunsOnData {
    void (DataWindow::*Run)();
};
// Sets the front data window's confidence level, in percent; the item carries the
// checkmark while that level is in force.
struct SetsConfidence {
    int Percent = 95;
};
using Effect =
    std::variant<Nothing, FrontWindowOnly, Quits, OpensChild, OpensSheet, OpensIndependent, RunsOnApp, RunsOnData,
                 SetsConfidence>;

// What a front data window must hold for an item to be enabled: at least these counts
// (see MenuEnabling::FrontCounts), and with Legend a visible colour legend.
struct Needs {
    int Continuous = 0;
    int Categorical = 0;
    int PossiblyContinuous = 0;
    int NonIndex = 0;
    int Observations = 0;
    bool Legend = false;
    // Rows, or columns, holding a selected cell of the sheet.
    int SelectedRows = 0;
    int SelectedColumns = 0;
};

// When an entry can be chosen.
enum class When {
    NoRule,           // top-level menus, which stay open, and separators
    Platform,         // the platform's quit item: always on, the rules never touch it
    FrontWindow,      // the front document window enables it for itself; off without one
    Always,           // whatever the front windows
    WithData,         // a front data window that has what `needs` asks for
    ClipboardHasText, // the clipboard holds text
    ColourMenuFilled, // the Edit > Colour submenu holds the front data window's variables
    CanUndo,          // the front data window has a change to undo; the caption names it
    CanRedo,          // the front data window has an undone change to redo; the caption names it
    RecentFiles,      // File > Open Recent lists files
    SessionWindows,   // a window a session keeps is open: data with columns, or one a command opened
};
struct Enabling {
    When when = When::NoRule;
    Needs needs{};
};

struct Entry {
    Kind kind;
    const char* parent;             // name of the menu or submenu holding it; "" for a top-level menu
    const char* name;               // unique within the bar ("" for separators); a command's, its Name
    std::optional<Command> command; // what a command's item runs; none for menus and separators
    const char* caption;            // "-" for separators
    const char* shortcut;           // "Cmd+", perhaps "Shift+", and one key, or "" for none
    Effect does;
    Enabling enabled;
};

// Every entry of the bar, each menu before its items.
const std::vector<Entry>& Entries();
// The entry of that name, or null.
const Entry* Find(std::string_view name);
// The record of that command, or null (the commands that no item offers have none).
const Entry* Find(Command command);

// The Edit > Colour submenu, which App fills with the front data window's variables.
inline constexpr const char* kColourMenu = "EditColour";
// The File > Open Recent submenu, which App fills with the recent files.
inline constexpr const char* kRecentMenu = "FileOpenRecent";

// The slice window, a floating window over the front data window (Edit > Slice).
std::function<CutWindow*(DataWindow&)> SliceWindow();
// The assistant, opened by the About item with Option held.
WindowFactory Assistant();

} // namespace CommandTable

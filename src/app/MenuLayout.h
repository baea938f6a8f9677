#pragma once
// The items of the shared menu bar, in order, as plain data: the bar is built from this
// table and every other part of the program finds an item by its name.
#include <vector>

namespace MenuLayout {

enum class Kind {
    Menu,      // a top-level menu of the bar
    Item,      // a command
    Choice,    // a command that carries a checkmark
    Submenu,   // an item that holds a submenu (its entries follow with it as parent)
    Separator, // a dividing line; nothing refers to it
    Quit,      // the platform's quit item
    About,     // the platform's application-menu item
};

struct Entry {
    Kind kind;
    const char* parent;   // name of the menu or submenu holding it; "" for a top-level menu
    const char* name;     // unique within the bar ("" for separators)
    const char* caption;
    const char* shortcut; // "Cmd+" and one key, or "" for none
    bool autoEnable;
};

// Every entry of the bar, each menu before its items.
const std::vector<Entry>& Entries();

// The entries of the Edit > Confidence submenu: each item's name and the level it sets,
// which is also its caption. The menu bar, the enabling rules and the commands read them
// here.
struct ConfidenceItem {
    const char* name;
    const char* level;
};
const std::vector<ConfidenceItem>& ConfidenceItems();

} // namespace MenuLayout

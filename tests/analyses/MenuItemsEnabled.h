#pragma once
// The menu items a window enables, in the order it names them, each marked "+" (enabled) or
// "-" (disabled).
#include "data/AppServices.h"

#include <string>
#include <vector>

namespace AnalysesTest {

inline std::vector<std::string> MenuItemsEnabled(DocumentWindow& window)
{
    struct Recorder : DocumentWindow::Enabler {
        void Enable(Command command, bool on) override
        {
            enabled.push_back(std::string(Commands::Name(command)) + (on ? "+" : "-"));
        }
        std::vector<std::string> enabled;
    } recorder;
    window.EnableMenuItems(recorder);
    return recorder.enabled;
}

} // namespace AnalysesTest

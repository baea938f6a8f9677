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
        void Enable(const QString& item, bool on) override { enabled.push_back((item + (on ? "+" : "-")).toStdString()); }
        std::vector<std::string> enabled;
    } recorder;
    window.EnableMenuItems(recorder);
    return recorder.enabled;
}

} // namespace AnalysesTest

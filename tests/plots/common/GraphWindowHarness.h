#pragma once
// A graph window opened as the program opens it: the data window shown in the frame as the
// front one, the window's Visualize item dispatched through the application; the frame
// large enough for the window's designed size. With the popup and tab choices the tests
// make as the user does.
#include "app/AppHarness.h"

#include <QComboBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace PlotsTest {

inline void Choose(QComboBox* menu, const QString& text)
{
    const int i = menu->findText(text, Qt::MatchExactly);
    ASSERT_GE(i, 0) << text.toStdString();
    menu->setCurrentIndex(i);
}

inline void ShowTab(QTabWidget* panel, const char* caption)
{
    for (int i = 0; i < panel->count(); ++i)
        if (panel->tabText(i) == QLatin1String(caption)) panel->setCurrentIndex(i);
}

template <class Window>
class GraphWindowHarness : public AppHarness {
protected:
    void OpenThroughItem(const QString& text, const char* item)
    {
        frame.resize(1000, 800);
        auto table = std::make_unique<DataWindow>();
        table->ImportData(text);
        data = ShowData(std::move(table));
        window = OpenThrough<Window>(item);
        ASSERT_NE(window.get(), nullptr);
    }
    void TearDown() override
    {
        window.reset();
        data.reset();
    }
    // The menu items the window enables, in its order, each marked "+" or "-".
    std::vector<std::string> MenuItemsEnabled() const
    {
        struct Recorder : DocumentWindow::Enabler {
            void Enable(Command command, bool on) override
            {
                items.push_back(std::string(Commands::Name(command)) + (on ? "+" : "-"));
            }
            std::vector<std::string> items;
        } recorder;
        window->EnableMenuItems(recorder);
        return recorder.items;
    }

    WindowHandle<DataWindow> data;
    WindowHandle<Window> window;
};

} // namespace PlotsTest

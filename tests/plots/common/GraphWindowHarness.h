#pragma once
// A graph window opened as the program opens it: the data window shown in the frame as the
// front one, the window's Visualize item dispatched through the application; the frame
// large enough for the window's designed size. With the popup and tab choices the tests
// make as the user does, and resizes on the test's clock.
#include "app/AppHarness.h"
#include "platform/TestDoubles.h"

#include <QComboBox>
#include <QSize>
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
            void Enable(const QString& item, bool on) override
            {
                items.push_back((item + (on ? "+" : "-")).toStdString());
            }
            std::vector<std::string> items;
        } recorder;
        window->EnableMenuItems(recorder);
        return recorder.items;
    }
    // Resizes the widget a second after the last redraw on the test's clock: the redraw
    // comes at once, never held back as part of a burst, however fast the machine runs.
    void ResizeLater(QWidget& widget, const QSize& size)
    {
        clock.Now += 1e6;
        widget.resize(size);
    }

    // The resize coalescing reads the platform clock; the test's own never moves by itself.
    Platform::ManualClock clock;
    WindowHandle<DataWindow> data;
    WindowHandle<Window> window;
};

} // namespace PlotsTest

#pragma once
// An analysis window opened as the program opens it: the data window shown in the frame as
// the front one, then the window's menu command dispatched through the application.
#include "DataFixtures.h"
#include "app/AppHarness.h"

#include <gtest/gtest.h>

#include <memory>

template <class Window>
class AnalysisWindowHarness : public AppHarness {
protected:
    explicit AnalysisWindowHarness(const char* command) : command_(command) {}

    void TearDown() override
    {
        window.reset();
        data.reset();
    }
    void Open(std::unique_ptr<DataWindow> table)
    {
        data = ShowData(std::move(table));
        window = OpenThrough<Window>(command_);
        ASSERT_NE(window.get(), nullptr);
    }
    void OpenText(const QString& text) { Open(AnalysesTest::DataFromText(text)); }

    // The window's controls and state, through the Access its tests define.
    typename Window::Access W() const { return {*window}; }

    WindowHandle<DataWindow> data;
    WindowHandle<Window> window;

private:
    const char* command_;
};

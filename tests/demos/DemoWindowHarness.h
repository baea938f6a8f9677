#pragma once
// A demonstration window opened as the program opens it: its Learn item dispatched through
// the application, the window shown in the frame. With the means to read its recorded
// shapes.
#include "app/AppHarness.h"
#include "plot/PlotClass.h"

#include <QTest>

#include <string>
#include <variant>
#include <vector>

namespace DemosTest {

template <class Window>
class DemoWindowHarness : public AppHarness {
protected:
    // Dispatches the item; the window it opened in front, or null.
    Window* OpenThroughItem(const char* item)
    {
        const int before = Documents();
        app.Dispatch(QString::fromLatin1(item));
        if (Documents() != before + 1) return nullptr;
        return qobject_cast<Window*>(frame.FrontDocument());
    }
    void Open(const char* item)
    {
        window = OpenThroughItem(item);
        ASSERT_NE(window.data(), nullptr);
        QCoreApplication::processEvents();
    }

    // Every shape of kind T in the plot drawn last, in drawing order.
    template <class T>
    std::vector<T> Shapes() const
    {
        std::vector<T> found;
        for (const Shape& shape : window->Plot()->Vectors.Shapes)
            if (const T* item = std::get_if<T>(&shape)) found.push_back(*item);
        return found;
    }

    QPointer<Window> window;
};

// Whitespace-separated words of each line of a fixture file, lines starting "#" skipped.
std::vector<std::vector<std::string>> FixtureLines(const char* name);

} // namespace DemosTest

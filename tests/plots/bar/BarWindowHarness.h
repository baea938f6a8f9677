#pragma once
// The categorical plots window opened as the program opens it (the data window shown in the
// frame as the front one, Visualize > Categorical Plots dispatched through the application),
// with readers of the shapes its plot recorded.
#include "common/DataWindowAccess.h"
#include "BarWindowAccess.h"

#include "../common/RecordedShapes.h"
#include "../common/GraphWindowHarness.h"
#include "numerics/Arrays.h"
#include "plot/Colours.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "platform/TestDoubles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BarTest {

using PlotsTest::Box;

// The mtcars fixture: mpg, cyl, wt (three values missing), am and gear, the three
// categories as text.
inline QString Cars() { return PlotsTest::FixtureText("mtcars-categories.txt"); }

// R's reference values by key (bar-reference.txt).
inline double R(const std::string& key)
{
    static const PlotsTest::Reference reference("bar-reference.txt");
    return reference(key);
}

class BarWindowHarness : public PlotsTest::GraphWindowHarness<BarWindow> {
protected:
    void Open(const QString& text) { OpenThroughItem(text, "VisualiseBarChart"); }
    static void Choose(QComboBox* menu, const QString& text) { PlotsTest::Choose(menu, text); }
    void ShowTab(const char* caption) { PlotsTest::ShowTab(Reach().PlotPanel(), caption); }
    // Colours the observations by the column of that heading, as Edit > Colour does; an
    // empty name turns the colouring off.
    void ColourBy(const QString& name)
    {
        data->ColourBy(name.isEmpty() ? 0 : data->Model().VariableID(name));
    }

    BarWindow::Access Reach() const { return {*window}; }
    const VectorPicture& Picture() const { return window->CurrentPlot()->Vectors; }
    // The filled rectangles after the background, in drawing order.
    std::vector<Box> Fills() const { return PlotsTest::Rectangles(Picture(), true); }
    // The outlines, in drawing order.
    std::vector<Box> Outlines() const { return PlotsTest::Rectangles(Picture(), false); }
    std::vector<std::string> Texts() const { return PlotsTest::Texts(Picture()); }
    int Lines() const { return static_cast<int>(PlotsTest::Lines(Picture()).size()); }
    const PlotClass& Plot() const { return *window->CurrentPlot(); }
};

} // namespace BarTest

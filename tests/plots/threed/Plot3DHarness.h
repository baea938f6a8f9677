#pragma once
// A trivariate plots window opened as the program opens it (Visualize > Trivariate Plots on
// the front data window), with readers of what its plot recorded: points, lines by colour,
// texts, and the fixtures of tests/fixtures/plots/threed.
#include "Plot3DWindowAccess.h"
#include "common/ChildWindowAccess.h"

#include "data/DataWindow.h"
#include "numerics/Arrays.h"
#include "plot/Colours.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "plots/PlotTestHelpers.h"
#include "plots/common/ChosenVariable.h"
#include "plots/common/GraphWindowHarness.h"
#include "plots/threed/Triples.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QTabWidget>

#include "data/DataSheetView.h"

#include <algorithm>
#include <vector>

namespace Plot3DTest {

inline QString Fixture(const char* name)
{
    return PlotTest::FixtureText(QStringLiteral("plots/threed/") + QString::fromLatin1(name));
}

// The grey of the observation path and of the surface mesh.
inline Colour Grey() { return Graphs::Lighten(Colours::Black); }

class Plot3DWindowTest : public PlotsTest::GraphWindowHarness<Plot3DWindow> {
protected:
    void Open(const QString& text) { OpenThroughItem(text, "VisualiseScatterPlot3D"); }
    Plot3DWindow::Access A() const { return {*window}; }
    void OpenFixture(const char* name) { Open(Fixture(name)); }
    // Chooses Z, X and Y by name; each choice redraws.
    void Show(const char* z, const char* x, const char* y)
    {
        PlotsTest::Choose(A().ZVariableMenu(), QString::fromUtf8(z));
        PlotsTest::Choose(A().XVariableMenu(), QString::fromUtf8(x));
        PlotsTest::Choose(A().YVariableMenu(), QString::fromUtf8(y));
    }
    static void Choose(QComboBox* menu, const char* text) { PlotsTest::Choose(menu, QString::fromUtf8(text)); }
    void ShowTab(const char* caption) { PlotsTest::ShowTab(A().PlotPanel(), caption); }
    // The rows the chosen variables and transforms extract, as a redraw extracts them.
    std::vector<int> ExtractedRows() const
    {
        const ThreeD::TripleChoice choice{ChosenContinuous(data->Model(), A().XVariableMenu()),
                                          ChosenContinuous(data->Model(), A().YVariableMenu()),
                                          ChosenContinuous(data->Model(), A().ZVariableMenu()),
                                          A().XTransformMenu()->currentText(),
                                          A().YTransformMenu()->currentText(),
                                          A().ZTransformMenu()->currentText()};
        return ThreeD::ExtractTriples(data->Model(), choice).Rows;
    }

    PlotClass& Plot() const { return ChildWindow::Access{*window}.Plot(); }
    std::vector<OvalShape> Ovals() const { return PlotTest::ShapesOf<OvalShape>(Plot()); }
    std::vector<LineShape> LinesIn(Colour colour) const
    {
        std::vector<LineShape> lines;
        for (const LineShape& line : PlotTest::ShapesOf<LineShape>(Plot()))
            if (line.BorderColour == colour) lines.push_back(line);
        return lines;
    }
    std::vector<QString> Texts() const
    {
        std::vector<QString> texts;
        for (const TextShape& text : PlotTest::ShapesOf<TextShape>(Plot())) texts.push_back(text.Text);
        return texts;
    }
    // The rows selected in the data window's list, from 1.
    std::vector<int> SelectedRows() const
    {
        std::vector<int> rows;
        for (const QModelIndex& index : data->DataBox()->selectionModel()->selectedRows()) rows.push_back(index.row() + 1);
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // The pixel at which the view projects a cube point.
    std::vector<double> Projected(double x, double y, double z) const
    {
        std::vector<double> p(3, 0.0);
        A().View().ScreenCoords(x, y, z, p);
        return p;
    }
};

} // namespace Plot3DTest

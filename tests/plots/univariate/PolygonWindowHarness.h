#pragma once
// A univariate plots window opened on a data window as the program opens it: the data window
// shown in the frame and made the front one, Visualize > Univariate Plots dispatched through
// the application. Helpers read what the window's plot recorded.
#include "common/DataWindowAccess.h"
#include "PolygonWindowAccess.h"

#include "plots/common/GraphWindowHarness.h"
#include "plots/PlotTestHelpers.h"
#include "data/DataWindow.h"
#include "plot/Canvas.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace UnivariateTest {

inline QString FixtureText(const char* name)
{
    return PlotTest::FixtureText(QStringLiteral("univariate/") + QString::fromLatin1(name));
}

// The rows of a reference file that an R script wrote whose first field is `kind`, without
// that field.
inline std::vector<QStringList> ReferenceRows(const char* name, const QString& kind)
{
    std::vector<QStringList> rows;
    for (const QString& line : FixtureText(name).split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('\t');
        if (fields.first() == kind) rows.push_back(fields.mid(1));
    }
    return rows;
}

// One column "X" holding the values, one per line.
inline QString Column(const std::vector<double>& values, const QString& heading = QStringLiteral("X"))
{
    QString text = heading + '\n';
    for (double v : values) text += QString::number(v, 'g', 17) + '\n';
    return text;
}

using PlotTest::NoteAbove;
using PlotTest::ShapesOf;

// The filled bars of the histogram: every rectangle but the white background.
inline std::vector<RectShape> Bars(const PlotClass& plot)
{
    std::vector<RectShape> bars;
    for (const RectShape& r : ShapesOf<RectShape>(plot))
        if (!(r.FillColour == Colours::White)) bars.push_back(r);
    return bars;
}

// A plot without a canvas, its frame and ranges set as a drawing routine finds them.
inline void SetFrame(PlotClass& plot, QRect frame, double xmin, double xmax, double ymin, double ymax)
{
    plot.Left = frame.left();
    plot.Top = frame.top();
    plot.Right = frame.left() + frame.width();
    plot.Bottom = frame.top() + frame.height();
    plot.Xmin = xmin;
    plot.Xmax = xmax;
    plot.Ymin = ymin;
    plot.Ymax = ymax;
}

// A bar's height in the units of the vertical axis.
inline double AxisHeight(const PlotClass& plot, const RectShape& bar) { return PlotTest::DataHeight(plot, -bar.Height); }

class PolygonWindowTest : public PlotsTest::GraphWindowHarness<PolygonWindow> {
protected:
    void Open(const QString& text)
    {
        OpenThroughItem(text, "VisualisePolygonPlot");
    }
    void Open(const std::vector<double>& values) { Open(Column(values)); }
    // As Open, with the numeric variable `name` serving as a category too (as Edit > Types
    // makes it) before the window opens.
    void OpenWithCategory(const QString& text, const QString& name)
    {
        auto made = std::make_unique<DataWindow>();
        made->ImportData(text);
        const int k = made->Model().CategoricalID(name);
        ASSERT_GT(k, 0);
        DataWindow::Access{*made}.TreatColumnAs(made->Model().ColumnOfCategorical(k), true);
        data = ShowData(std::move(made));
        window = OpenThrough<PolygonWindow>("VisualisePolygonPlot");
        ASSERT_NE(window.get(), nullptr);
    }

    PolygonWindow::Access Reach() const { return {*window}; }
    static void Choose(QComboBox* menu, const QString& text) { PlotTest::Choose(menu, text); }
    void ShowTab(const QString& caption)
    {
        PlotTest::ShowTab(Reach().PlotPanel(), caption);
        ASSERT_EQ(Reach().CurrentTab(), caption);
    }
    PlotClass& Plot() { return *Reach().WindowPlot(); }
    // Colours the data window by its variable of that name, as Edit > Colour does.
    void ColourBy(const QString& name)
    {
        data->ColourBy(data->Model().VariableID(name));
    }
    // A drag with the left button on a canvas from one point to others, released at the last.
    static void Drag(QWidget* canvas, QPoint from, std::initializer_list<QPoint> through)
    {
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
        QPoint last = from;
        for (QPoint p : through) {
            QMouseEvent move(QEvent::MouseMove, p, canvas->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(canvas, &move);
            last = p;
        }
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, last);
    }

};

} // namespace UnivariateTest

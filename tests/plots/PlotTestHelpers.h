#pragma once
// What the graph windows' tests share: choosing popup items and tabs, and reading back the
// shapes a plot recorded and the fixture files.
#include "common/BesideWait.h"
#include "common/DrawnShapes.h"
#include "plot/Canvas.h"
#include "plot/PlotClass.h"

#include <QComboBox>
#include <QFile>
#include <QTabWidget>

#include <gtest/gtest.h>
#include <QString>

#include <set>
#include <variant>
#include <vector>

namespace PlotTest {

// The text of a file under tests/fixtures, e.g. "univariate/faithful.txt"; empty when missing.
inline QString FixtureText(const QString& path)
{
    QFile file(QStringLiteral(TAVRIN_FIXTURES "/") + path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// Where a data value lies on the plot's canvas, worked out here rather than by the plot's own
// transforms and scales: Xmin at Left and Xmax at Right, Ymin at Bottom and Ymax at Top,
// linearly in between.
inline double CanvasX(const PlotClass& plot, double x)
{
    return plot.Left + (x - plot.Xmin) / (plot.Xmax - plot.Xmin) * (plot.Right - plot.Left);
}
inline double CanvasY(const PlotClass& plot, double y)
{
    return plot.Bottom - (y - plot.Ymin) / (plot.Ymax - plot.Ymin) * (plot.Bottom - plot.Top);
}

// And back: the data value at a canvas column or row, and the data length of a height drawn.
inline double DataX(const PlotClass& plot, double column)
{
    return plot.Xmin + (column - plot.Left) / (plot.Right - plot.Left) * (plot.Xmax - plot.Xmin);
}
inline double DataY(const PlotClass& plot, double row)
{
    return plot.Ymin + (plot.Bottom - row) / (plot.Bottom - plot.Top) * (plot.Ymax - plot.Ymin);
}
inline double DataHeight(const PlotClass& plot, double pixels)
{
    return pixels / (plot.Bottom - plot.Top) * (plot.Ymax - plot.Ymin);
}

// The recorded shapes of one kind, in drawing order.
template <class Shape>
std::vector<Shape> ShapesOf(const PlotClass& plot)
{
    std::vector<Shape> found;
    for (const auto& shape : DrawnShapes::Of(plot.Vectors))
        if (const Shape* s = std::get_if<Shape>(&shape)) found.push_back(*s);
    return found;
}

// Chooses the popup's item of that text.
inline void Choose(QComboBox* menu, const QString& text)
{
    const int i = menu->findText(text, Qt::MatchExactly);
    ASSERT_GE(i, 0) << text.toStdString();
    menu->setCurrentIndex(i);
}

// Brings the tab of that caption to the front.
inline void ShowTab(QTabWidget* panel, const QString& caption)
{
    for (int i = 0; i < panel->count(); ++i)
        if (panel->tabText(i) == caption) panel->setCurrentIndex(i);
    ASSERT_EQ(panel->tabText(panel->currentIndex()), caption);
}

// The note above the plot's frame: the texts drawn first (after the background), above the
// frame's top, joined line to line; fits false when one of them runs past the canvas's edges.
inline QString NoteAbove(const PlotClass& plot, bool& fits)
{
    QStringList lines;
    fits = true;
    for (const Shape& shape : plot.Vectors.Shapes) {
        const auto* text = std::get_if<TextShape>(&shape);
        if (!text) {
            if (lines.isEmpty()) continue;
            break;
        }
        if (text->Y >= plot.Top) break;
        const double half = plot.TextWidth(text->Text) / 2;
        fits = fits && text->X - half >= 0 && text->X + half <= plot.Vectors.Width;
        lines.push_back(text->Text);
    }
    return lines.join(u' ');
}

// A picture a window drew beside itself equals a fresh window's of the same data and choices:
// its shapes, its ranges, the points it records for clicks and its bitmap, pixel for pixel.
inline void ExpectSamePicture(const PlotClass& shown, const PlotClass& fresh)
{
    EXPECT_EQ(shown.Vectors.Shapes.size(), fresh.Vectors.Shapes.size());
    EXPECT_EQ(shown.Xmin, fresh.Xmin);
    EXPECT_EQ(shown.Xmax, fresh.Xmax);
    EXPECT_EQ(shown.Ymin, fresh.Ymin);
    EXPECT_EQ(shown.Ymax, fresh.Ymax);
    EXPECT_EQ(shown.SObs, fresh.SObs);
    EXPECT_FALSE(shown.Buffer.isNull());
    EXPECT_TRUE(shown.Buffer == fresh.Buffer) << "the pictures differ";
}

// Every picture the canvas shows, from the one it shows now until the work beside the
// windows has shown.
inline std::set<qint64> PicturesUntilShown(const Canvas* canvas)
{
    return BesideWait::ShownUntilAllShown([canvas] { return canvas->Picture().cacheKey(); });
}

} // namespace PlotTest

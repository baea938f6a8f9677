// Every text a plot paints lies inside its canvas: every plot window the menus open on the
// small data sets, on each of its tab pages, at its opened size. Each recorded text shape
// is measured from its anchor, scale and rotation with the metrics of the font it is drawn
// in (DrawnText), not with the plot's own measuring.
#include "OpenedWindows.h"

#include "common/DrawnText.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "windowkit/ChildWindow.h"

#include <QMap>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

class PlotTexts : public OpenedWindows::Walk, public ::testing::WithParamInterface<OpenedWindows::DataSet> {
protected:
    // Room for the largest windows, as a maximised frame gives it.
    PlotTexts() { frame.resize(1600, 1000); }

    // The plots the window shows now: its canvases' and the one it names as current.
    static QList<const PlotClass*> Plots(QWidget* window)
    {
        QList<const PlotClass*> plots;
        for (const PlotCanvas* canvas : window->findChildren<PlotCanvas*>())
            if (canvas->isVisible() && canvas->Plot()) plots.append(canvas->Plot());
        if (const auto* child = qobject_cast<ChildWindow*>(window); child && child->CurrentPlot() && !plots.contains(child->CurrentPlot()))
            plots.append(child->CurrentPlot());
        return plots;
    }

    void Measure(QWidget* window, const QString& name)
    {
        for (const PlotClass* plot : Plots(window)) {
            const VectorPicture& picture = plot->Vectors;
            const QRectF canvas(0, 0, picture.Width, picture.Height);
            for (const Shape& shape : picture.Shapes) {
                const auto* text = std::get_if<TextShape>(&shape);
                if (!text || text->Text.isEmpty()) continue;
                ++measured;
                const QRectF ink = DrawnText::Ink(*text);
                if (canvas.contains(ink)) continue;
                findings.insert(QStringLiteral("%1: \"%2\" at %3,%4 %5 x %6 in %7 x %8")
                                    .arg(name, text->Text.left(40))
                                    .arg(ink.x(), 0, 'f', 1)
                                    .arg(ink.y(), 0, 'f', 1)
                                    .arg(ink.width(), 0, 'f', 1)
                                    .arg(ink.height(), 0, 'f', 1)
                                    .arg(picture.Width)
                                    .arg(picture.Height),
                                QString());
            }
        }
    }

    // Each tab page of the window in turn, and again with every box of its lists ticked.
    void Look(QWidget* window, const QString& name)
    {
        ++windows;
        OpenedWindows::Settle();
        EachPage(window, name);
        if (OpenedWindows::TickEveryBox(window)) EachPage(window, name + QStringLiteral(", every box ticked"));
    }

    void EachPage(QWidget* window, const QString& name)
    {
        Measure(window, name);
        for (QTabWidget* panel : window->findChildren<QTabWidget*>()) {
            if (!panel->isVisible()) continue;
            for (int page = 0; page < panel->count(); ++page) {
                panel->setCurrentIndex(page);
                OpenedWindows::Settle();
                Measure(window, name + QStringLiteral(" [") + panel->tabText(page) + u']');
            }
            panel->setCurrentIndex(0);
        }
    }

    QMap<QString, QString> findings;
    int measured = 0;
    int windows = 0;
};

TEST_P(PlotTexts, EveryPaintedTextLiesInsideItsCanvas)
{
    const OpenedWindows::DataSet set = GetParam();
    DataWindow* data = OpenDataSet(set);
    ASSERT_NE(data, nullptr);
    EveryWindow(data, QString::fromLatin1(set.Name),
                [this](QWidget* window, const QString& name, const QString&) { Look(window, name); });
    EXPECT_GT(measured, 50);
    EXPECT_TRUE(findings.isEmpty()) << findings.size() << " of " << measured << " texts in " << windows
                                    << " windows reach outside their canvas:\n"
                                    << findings.keys().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(SmallTables, PlotTexts, ::testing::ValuesIn(OpenedWindows::kDataSets), OpenedWindows::ParamName);

} // namespace

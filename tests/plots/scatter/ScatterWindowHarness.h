#pragma once
// A bivariate plots window opened as the program opens it: the data window shown in the frame
// as the front one, Visualize > Bivariate Plots dispatched through the application. With the
// means to choose popup items and read the shapes the plot recorded.
#include "common/BesideWait.h"
#include "common/DrawnShapes.h"
#include "ScatterWindowAccess.h"
#include "common/ChildWindowAccess.h"

#include "ScatterReference.h"
#include "app/AppHarness.h"
#include "plots/PlotTestHelpers.h"
#include "data/DataWindow.h"
#include "plot/PlotClass.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace ScatterTest {

class ScatterWindowTest : public AppHarness {
protected:
    void TearDown() override
    {
        scatter.reset();
        data.reset();
    }

    void OpenText(const QString& text)
    {
        auto window = std::make_unique<DataWindow>();
        window->ImportData(text);
        data = ShowData(std::move(window));
        scatter = OpenThrough<ScatterWindow>("VisualiseScatterplot");
        ASSERT_TRUE(scatter);
        QCoreApplication::processEvents();
    }
    void OpenFixture(const char* name)
    {
        QFile file(QString::fromStdString(FixturePath(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        OpenText(QString::fromUtf8(file.readAll()));
    }
    // Chooses the variables and a curve; every choice redraws (from 50,000 rows beside the
    // window: waited for).
    void Show(const char* y, const char* x, const char* curve = "None")
    {
        Choose(Reach().YVariableMenu(), y);
        Choose(Reach().XVariableMenu(), x);
        Choose(Reach().Curve(), curve);
        ASSERT_TRUE(BesideWait::AllShown());
    }
    static void Choose(QComboBox* menu, const char* text)
    {
        const int i = menu->findText(QString::fromUtf8(text), Qt::MatchExactly);
        ASSERT_GE(i, 0) << text;
        menu->setCurrentIndex(i);
    }

    ScatterWindow::Access Reach() const { return {*scatter}; }
    PlotClass& Plot() const { return ChildWindow::Access{*scatter}.Plot(); }
    std::string Alpha() const { return Reach().AlphaText()->text().toStdString(); }

    // The lines of the picture drawn at the given opacity (curves and bands at 80), any
    // opacity when it is negative, optionally of one colour.
    std::vector<LineShape> Lines(double opacity, const Colour* colour = nullptr) const
    {
        std::vector<LineShape> lines;
        for (const Shape& shape : DrawnShapes::Of(Plot().Vectors))
            if (const auto* line = std::get_if<LineShape>(&shape))
                if ((opacity < 0 || line->BorderOpacity == opacity) && (!colour || line->BorderColour == *colour)) lines.push_back(*line);
        return lines;
    }
    std::vector<LineShape> Lines(double opacity, Colour colour) const { return Lines(opacity, &colour); }
    template <class T>
    int Count() const
    {
        int n = 0;
        for (const Shape& shape : DrawnShapes::Of(Plot().Vectors)) n += std::holds_alternative<T>(shape);
        return n;
    }
    // Segments per curve traced every step pixels across the frame.
    int Steps(int step) const { return (Plot().Right - Plot().Left) / step; }

    WindowHandle<DataWindow> data;
    WindowHandle<ScatterWindow> scatter;
};

} // namespace ScatterTest

#pragma once
// The categorical plots window opened as the program opens it (the data window shown in the
// frame as the front one, Visualize > Categorical Plots dispatched through the application),
// with readers of the shapes its plot recorded: filled rectangles, outlines and texts, in
// drawing order, each rectangle as the drawing routine passed it (left, top, width, height).
#include "plots/bar/BarWindow.h"

#include "app/AppHarness.h"
#include "numerics/Arrays.h"
#include "plot/Colours.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace BarTest {

struct Box {
    double X = 0, Y = 0, W = 0, H = 0;
    Colour Fill;
    double Opacity = 100;
};

inline QString FixtureText(const char* name)
{
    QFile file(QStringLiteral(TAVRIN_FIXTURES "/plots/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

// The mtcars fixture: mpg, cyl, wt (three values missing), am and gear, the three
// categories as text.
inline QString Cars() { return FixtureText("mtcars-categories.txt"); }

// R's reference values by key (bar-reference.txt).
inline const std::map<std::string, double>& Reference()
{
    static const std::map<std::string, double> values = [] {
        std::map<std::string, double> read;
        for (const QString& line : FixtureText("bar-reference.txt").split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(u'\t');
            if (fields.size() == 2) read[fields[0].toStdString()] = fields[1].toDouble();
        }
        return read;
    }();
    return values;
}

inline double R(const std::string& key)
{
    const auto it = Reference().find(key);
    EXPECT_NE(it, Reference().end()) << key;
    return it == Reference().end() ? 0.0 : it->second;
}

class BarWindowHarness : public AppHarness {
protected:
    void Open(const QString& text)
    {
        frame.resize(1000, 800); // room for the window's designed 440 x 530
        auto table = std::make_unique<DataWindow>();
        table->ImportData(text);
        data = ShowData(std::move(table));
        window = OpenThrough<BarWindow>("VisualiseBarChart");
        ASSERT_NE(window.get(), nullptr);
    }
    void TearDown() override
    {
        window.reset();
        data.reset();
    }

    static void Choose(QComboBox* menu, const QString& text)
    {
        const int i = menu->findText(text, Qt::MatchExactly);
        ASSERT_GE(i, 0) << text.toStdString();
        menu->setCurrentIndex(i);
    }
    void ShowTab(const char* caption)
    {
        for (int i = 0; i < window->PlotPanel->count(); ++i)
            if (window->PlotPanel->tabText(i) == QLatin1String(caption)) window->PlotPanel->setCurrentIndex(i);
    }
    // Colours the observations by the column of that heading, as Edit > Colour does; an
    // empty name turns the colouring off.
    void ColourBy(const QString& name)
    {
        data->ColourVariable = name.isEmpty() ? 0 : data->VariableID(name);
        data->ColourObservations();
    }

    const VectorPicture& Picture() const { return window->Plot->Vectors; }
    // The filled rectangles after the background, in drawing order.
    std::vector<Box> Fills() const { return Rectangles(true); }
    // The outlines, in drawing order.
    std::vector<Box> Outlines() const { return Rectangles(false); }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const Shape& shape : Picture().Shapes)
            if (const auto* text = std::get_if<TextShape>(&shape)) texts.push_back(text->Text.toStdString());
        return texts;
    }
    int Lines() const
    {
        int lines = 0;
        for (const Shape& shape : Picture().Shapes) lines += std::holds_alternative<LineShape>(shape);
        return lines;
    }
    const PlotClass& Plot() const { return *window->Plot; }
    // The menu items the window enables, in its order, each marked "+" or "-".
    std::vector<std::string> MenuItemsEnabled() const
    {
        struct Recorder : DocumentWindow::Enabler {
            void Enable(const QString& item, bool on) override { items.push_back((item + (on ? "+" : "-")).toStdString()); }
            std::vector<std::string> items;
        } recorder;
        window->EnableMenuItems(recorder);
        return recorder.items;
    }

    WindowHandle<DataWindow> data;
    WindowHandle<BarWindow> window;

private:
    std::vector<Box> Rectangles(bool filled) const
    {
        std::vector<Box> boxes;
        const auto& shapes = Picture().Shapes;
        for (std::size_t i = 1; i < shapes.size(); ++i) {
            const auto* rect = std::get_if<RectShape>(&shapes[i]);
            if (!rect || (rect->FillOpacity > 0) != filled) continue;
            boxes.push_back(Box{rect->X - rect->Width / 2, rect->Y - rect->Height / 2, rect->Width, rect->Height,
                                rect->FillColour, filled ? rect->FillOpacity : rect->BorderOpacity});
        }
        return boxes;
    }
};

} // namespace BarTest

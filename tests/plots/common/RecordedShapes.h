#pragma once
// Readers of a plot's recorded picture for the graph window tests: filled rectangles,
// outlines, lines and texts in drawing order, each rectangle as the drawing routine passed
// it (left, top, width, height); and the key-value reference files that R scripts wrote
// beside the fixtures under tests/fixtures/plots.
#include "common/DrawnShapes.h"
#include "plot/Shapes.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <type_traits>
#include <string>
#include <vector>

namespace PlotsTest {

struct Box {
    double X = 0, Y = 0, W = 0, H = 0;
    Colour Fill;
    double Opacity = 100;
};

// The rectangles after the background: the filled ones or the outlines.
inline std::vector<Box> Rectangles(const VectorPicture& picture, bool filled)
{
    std::vector<Box> boxes;
    for (std::size_t i = 1; i < picture.Shapes.size(); ++i) {
        const auto* rect = std::get_if<RectShape>(&picture.Shapes[i]);
        if (!rect || (rect->FillOpacity > 0) != filled) continue;
        boxes.push_back(Box{rect->X - rect->Width / 2, rect->Y - rect->Height / 2, rect->Width, rect->Height,
                            rect->FillColour, filled ? rect->FillOpacity : rect->BorderOpacity});
    }
    return boxes;
}

inline std::vector<std::string> Texts(const VectorPicture& picture)
{
    std::vector<std::string> texts;
    for (const Shape& shape : picture.Shapes)
        if (const auto* text = std::get_if<TextShape>(&shape)) texts.push_back(text->Text.toStdString());
    return texts;
}

inline std::vector<LineShape> Lines(const VectorPicture& picture)
{
    std::vector<LineShape> lines;
    for (const Shape& shape : picture.Shapes)
        if (const auto* line = std::get_if<LineShape>(&shape)) lines.push_back(*line);
    return lines;
}

// True when every coordinate and size the picture holds is finite.
inline bool AllFinite(const VectorPicture& picture)
{
    for (const Shape& shape : DrawnShapes::Of(picture)) {
        bool finite = true;
        std::visit(
            [&](const auto& s) {
                using S = std::decay_t<decltype(s)>;
                if constexpr (std::is_same_v<S, LineShape>)
                    finite = std::isfinite(s.X) && std::isfinite(s.Y) && std::isfinite(s.X2) && std::isfinite(s.Y2);
                else if constexpr (std::is_same_v<S, FigureShape>) {
                    for (const auto& segment : s.Segments)
                        finite = finite && std::isfinite(segment.X1) && std::isfinite(segment.Y1) &&
                                 std::isfinite(segment.X2) && std::isfinite(segment.Y2);
                } else if constexpr (std::is_same_v<S, TextShape>)
                    finite = std::isfinite(s.X) && std::isfinite(s.Y);
                // No run is left: DrawnShapes gives each disc as its oval and each line as a line.
                else if constexpr (!std::is_same_v<S, DiscRunShape> && !std::is_same_v<S, LineRunShape>)
                    finite = std::isfinite(s.X) && std::isfinite(s.Y) && std::isfinite(s.Width) && std::isfinite(s.Height);
            },
            shape);
        if (!finite) return false;
    }
    return true;
}

inline QString FixtureText(const char* name)
{
    QFile file(QStringLiteral(TAVRIN_FIXTURES "/plots/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

// A reference file: one key and one value per line, TAB between.
class Reference {
public:
    explicit Reference(const char* name)
    {
        for (const QString& line : FixtureText(name).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(u'\t');
            if (fields.size() == 2) values_[fields[0].toStdString()] = fields[1].toDouble();
        }
    }
    bool Has(const std::string& key) const { return values_.count(key) > 0; }
    double operator()(const std::string& key) const
    {
        const auto it = values_.find(key);
        EXPECT_NE(it, values_.end()) << key;
        return it == values_.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> values_;
};

} // namespace PlotsTest

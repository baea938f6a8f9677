#pragma once
// The retained vector picture of a plot: every primitive recorded as a shape, in drawing
// order. The same list renders into the canvas bitmap, SVG, PDF and the printer. Positions
// are real canvas pixels (x to the right, y downwards); opacities are percentages.
#include "plot/Colour.h"

#include <QString>

#include <cstddef>
#include <variant>
#include <vector>

// A straight line from (X, Y) to (X2, Y2).
struct LineShape {
    double X = 0, Y = 0, X2 = 0, Y2 = 0;
    Colour BorderColour;
    double BorderOpacity = 100;
    double BorderWidth = 1;
};

// Lines of one colour, opacity and width drawn one after another in bulk (a line through
// many points): line i draws exactly as Line(i), a LineShape of the run's paint. A line of a
// run takes less than half the memory of a LineShape.
struct LineRunShape {
    struct Segment {
        double X, Y, X2, Y2;
        friend bool operator==(const Segment&, const Segment&) = default;
    };
    Colour BorderColour;
    double BorderOpacity = 100;
    double BorderWidth = 1;
    std::vector<Segment> Segments;

    LineShape Line(std::size_t i) const
    {
        const Segment& s = Segments[i];
        return LineShape{.X = s.X, .Y = s.Y, .X2 = s.X2, .Y2 = s.Y2, .BorderColour = BorderColour,
                         .BorderOpacity = BorderOpacity, .BorderWidth = BorderWidth};
    }
};

// Fill and outline shared by rectangles, ovals and figures. An outline that an operation
// leaves unset is invisible; an unset fill is opaque.
struct ShapePaint {
    Colour FillColour{};
    double FillOpacity = 100;
    Colour BorderColour;
    double BorderOpacity = 0;
    double BorderWidth = 1;
};

// A rectangle placed by its centre.
struct RectShape : ShapePaint {
    double X = 0, Y = 0, Width = 0, Height = 0;
};

// An oval placed by its centre; Width and Height are its diameters. Segments is the
// platform's segment count: -1 when unset, 0 for a smooth curve.
struct OvalShape : ShapePaint {
    double X = 0, Y = 0, Width = 0, Height = 0;
    int Segments = -1;
};

// Filled discs without an outline drawn one after another in bulk (the points of a plot):
// disc i draws exactly as Oval(i), an OvalShape of the run's size and opacity at the disc's
// centre in its colour. A disc takes about a quarter of the memory of an oval, so that the
// picture of a million points is not the larger part of a plot's memory.
struct DiscRunShape {
    struct Disc {
        double X, Y;
        Colour FillColour;
    };
    double Width = 0, Height = 0; // the diameters
    double FillOpacity = 100;
    std::vector<Disc> Discs;

    // Whether the oval draws as a disc of this run: of its size and opacity, without an
    // outline, a smooth curve.
    bool Holds(const OvalShape& oval) const
    {
        return oval.Width == Width && oval.Height == Height && oval.FillOpacity == FillOpacity && IsDisc(oval);
    }
    // Whether two ovals draw as two discs of one run.
    static bool Starts(const OvalShape& first, const OvalShape& second)
    {
        return IsDisc(first) && IsDisc(second) && first.Width == second.Width && first.Height == second.Height &&
               first.FillOpacity == second.FillOpacity;
    }
    // Adds the oval's disc (Holds).
    void Add(const OvalShape& oval) { Discs.push_back({oval.X, oval.Y, oval.FillColour}); }

    OvalShape Oval(std::size_t i) const
    {
        OvalShape oval;
        oval.FillColour = Discs[i].FillColour;
        oval.FillOpacity = FillOpacity;
        oval.X = Discs[i].X;
        oval.Y = Discs[i].Y;
        oval.Width = Width;
        oval.Height = Height;
        oval.Segments = 0;
        return oval;
    }

private:
    // An oval as a run's discs are: the outline and segments a disc leaves unset.
    static bool IsDisc(const OvalShape& oval)
    {
        const ShapePaint unset;
        return oval.Segments == 0 && oval.BorderColour == unset.BorderColour && oval.BorderOpacity == unset.BorderOpacity &&
               oval.BorderWidth == unset.BorderWidth;
    }
};

// A path of straight segments, each given by its two end points.
struct FigureShape : ShapePaint {
    struct Segment {
        double X1, Y1, X2, Y2;
        friend bool operator==(const Segment&, const Segment&) = default;
    };
    std::vector<Segment> Segments;
};

// A string placed by its anchor, the midpoint of its baseline; a rotation (radians, the
// picture's sense: -pi/2 reads upwards) turns it about the anchor. Size 0 is the default
// text size. Without a colour of its own the letters are black.
struct TextShape {
    QString Text{};
    double X = 0, Y = 0;
    QString Font{};
    double Size = 0;
    bool HasColour = false;
    Colour FillColour{};
    double Scale = 1;
    double Rotation = 0;
};

using Shape = std::variant<LineShape, RectShape, OvalShape, FigureShape, TextShape, DiscRunShape, LineRunShape>;

// A picture of a given size in pixels holding shapes in drawing order.
struct VectorPicture {
    int Width = 0;
    int Height = 0;
    std::vector<Shape> Shapes;

    int Count() const { return static_cast<int>(Shapes.size()); }
    template <class T>
    const T& Item(int index) const { return std::get<T>(Shapes.at(static_cast<std::size_t>(index))); }
};

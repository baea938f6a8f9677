#pragma once
// The one rule for the names along a category axis (a bar chart's levels, the variables of
// parallel coordinates, a mosaic's rows and columns): a name is written whole where it has
// room, shortened visibly (its beginning and an ellipsis) where it has not, and left out
// where not even a short beginning fits between its neighbours; no two names written run
// into each other and none reaches past the axis's ends. Names are measured in the font
// they are drawn in.
#include <QFont>
#include <QString>

#include <vector>

class PlotClass;

namespace AxisNames {

// Pixels kept clear between two names written side by side.
inline constexpr double Gap = 4;
// The characters a shortened name keeps at least before its ellipsis (fewer where the
// whole name is shorter): a name with less room than that is left out.
inline constexpr int LeastCharacters = 3;

// A name to write, centred on its place along the axis (pixels).
struct Name {
    int Level = 0;
    QString Text;
    double Centre = 0;
};

// A name as it is written: whole or shortened, centred on its place.
struct Written {
    int Level = 0;
    QString Text;
    double Centre = 0;
    friend bool operator==(const Written&, const Written&) = default;
};

// The text in at most `room` pixels of that font: whole, or its longest beginning that
// fits with an ellipsis after it (never half a character); empty when not even the first
// character and the ellipsis fit. Only the first characters that can fit are measured.
QString Shortened(const QString& text, double room, const QFont& font);

// The width, rounded up, of the widest of texts 1 .. n (index 0 unused) each shortened to
// at most `most` pixels: the room a vertical axis keeps beside it for its names.
double Widest(const std::vector<QString>& texts, int n, double most, const QFont& font);

// Names written side by side along an axis from `low` to `high` (each as wide as its text,
// a horizontal axis): each owns the room halfway to the names written beside it, less the
// gap, and never past the ends; names too close for LeastCharacters are thinned out, the
// first of a run kept.
std::vector<Written> SideBySide(const std::vector<Name>& names, double low, double high, const QFont& font);

// Names stacked along an axis from `low` to `high` (each one line of the font tall, a
// vertical axis), each shortened to `width` pixels across it; names closer than a line
// are thinned out, the first of a run kept.
std::vector<Written> Stacked(const std::vector<Name>& names, double low, double high, double width, const QFont& font);

// The names beside a vertical axis, drawn right-aligned (DrawStringRight) in their plot:
// the room they take, the widest of texts 1 .. n in that font, each shortened to at most a
// third of the canvas's width; and their writing, stacked (Stacked) over the canvas's
// height, each shortened to that room and ending at `right`.
double LeftRoom(const PlotClass& plot, const std::vector<QString>& texts, int n);
// The same room for the names WriteLeft can write of these (those Stacked keeps over the
// canvas's height): of more names than lines, only those written are measured.
double LeftRoom(const PlotClass& plot, const std::vector<Name>& names);
void WriteLeft(PlotClass& plot, const std::vector<Name>& names, double room, double right);

// The names under a horizontal axis from `low` to `high`, drawn centred (DrawStringCenter)
// at `y`, side by side (SideBySide).
void WriteBelow(PlotClass& plot, const std::vector<Name>& names, double low, double high, int y);

// A title centred at `middle` along a side of the canvas `extent` pixels long: whole where
// it fits on both sides of its middle, else its beginning and an ellipsis (Shortened); whole
// on a canvas not yet sized.
QString Centred(const QString& title, double middle, double extent, const QFont& font);

// Writes a title under an axis, centred at x (DrawStringCenter), shortened to stay inside the
// canvas (Centred).
void WriteTitleBelow(PlotClass& plot, const QString& title, int x, int y);

// Writes a name beside the end of an axis at (x, y), `gap` pixels to its right (rightwards)
// or to its left, moved in as far as keeps it inside the canvas and shortened visibly when
// wider than the canvas.
void DrawBesideEnd(PlotClass& plot, const QString& name, double x, double y, bool rightwards, double gap);

} // namespace AxisNames

#pragma once
// How plots leave the program: to the clipboard as a picture or, with Shift held, as
// Mathematica graphics text, to a file through the picture-export dialog, and to the
// printer.
#include <QString>

class PlotClass;
class QWidget;

namespace Graphs {

// The Mathematica expression of the plot: its recorded items inside a plot range of the
// picture's logical size, so that they stand at their pixel positions.
QString MathematicaPicture(const PlotClass& plot);

// Clipboard: a fresh rendering of the plot's shapes at its logical size (whatever the
// screen's pixel ratio), or with Shift its Mathematica text.
void CopyPicture(const PlotClass& plot);
// Asks for a file and writes the plot's picture there; a cancel does nothing, a failed
// write says so.
void SavePicture(const PlotClass& plot);
// The printer dialog over the window; when the user confirms, the plot's shapes drawn at
// the top left of the page (PicturePrint.cpp).
void PrintPicture(const PlotClass& plot, QWidget* window);
// Clipboard: the whole window with its controls as a picture of its logical size.
void CopyWindow(QWidget& window);

} // namespace Graphs

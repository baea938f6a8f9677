#pragma once
// Paints a retained vector picture, shape by shape in its order, through a QPainter: into
// the canvas bitmap, an SVG or PDF file or a printer. Shapes whose positions are not finite
// are skipped, so that no undefined coordinate reaches the painter.
#include "plot/Shapes.h"

#include <QImage>

#include <cstddef>
#include <functional>

class QPainter;

enum class RenderTarget {
    Bitmap, // a raster image: small discs are stamped from a cache at the image's pixel ratio
    Vector  // any other device: every shape stays a vector shape
};

// The work of rendering the picture on a bitmap, counted in discs: a disc 1, a line, a
// segment of a figure or any other shape 4; a run by its discs or lines.
std::size_t RenderingCost(const VectorPicture& picture);

// What a rendering tells as it goes, between shapes and every few thousand discs or lines of
// a run: the part of its cost done, from 0 to 1. Returning false stops it there.
using RenderPace = std::function<bool(double done)>;

void RenderPicture(const VectorPicture& picture, QPainter& painter, RenderTarget target, const RenderPace& pace = {});

// A white bitmap of the logical size at the device pixel ratio: ratio times as many pixels
// each way (rounded up), so that a painter on it draws in logical coordinates and a canvas
// shows it at the logical size with every device pixel its own. Null for an empty size, a
// ratio that is not positive and finite, or a size past any bitmap (WholePixels::Limit).
QImage DeviceImage(int width, int height, double pixelRatio);

// A new bitmap of the picture's logical size at the device pixel ratio, with the picture
// drawn into it at (0, 0). Copied and exported pictures take ratio 1: their logical size. A
// rendering its pace stopped gives a null bitmap.
QImage RenderImage(const VectorPicture& picture, double pixelRatio = 1.0, const RenderPace& pace = {});

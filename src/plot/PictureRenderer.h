#pragma once
// Paints a retained vector picture, shape by shape in its order, through a QPainter: into
// the canvas bitmap, an SVG or PDF file or a printer. Shapes whose positions are not finite
// are skipped, so that no undefined coordinate reaches the painter.
#include "plot/Shapes.h"

#include <QImage>

class QPainter;

enum class RenderTarget {
    Bitmap, // a raster image at the picture's own scale: small discs are stamped from a cache
    Vector  // any other device: every shape stays a vector shape
};

void RenderPicture(const VectorPicture& picture, QPainter& painter, RenderTarget target);

// A new bitmap exactly as large as the picture, with the picture drawn into it at (0, 0).
QImage RenderImage(const VectorPicture& picture);

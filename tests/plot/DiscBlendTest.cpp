// Discs blended straight into a plain bitmap must give the very pixels of the stamps drawn
// through the painter: a painter clipped to the whole bitmap takes the painter's way, an
// unclipped one the direct way, and the two bitmaps are compared pixel for pixel.
#include "plot/PictureRenderer.h"

#include <QApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <random>

namespace {

// Discs of every opacity from 0 to 255 in 256ths, sizes from a pixel to the largest stamp,
// every quarter position, overlapping one another and the bitmap's edges.
VectorPicture Discs(int width, int height)
{
    VectorPicture picture;
    picture.Width = width;
    picture.Height = height;
    std::mt19937 rng(68);
    std::uniform_real_distribution<double> x(-20, width + 20), y(-20, height + 20);
    std::uniform_int_distribution<int> channel(0, 255);
    const double sizes[] = {1, 2, 2.5, 3, 4, 5, 6, 7.25, 8, 11, 16, 22, 64};
    for (int alpha = 0; alpha <= 255; ++alpha)
        for (const double size : sizes) {
            OvalShape oval;
            oval.X = x(rng);
            oval.Y = y(rng);
            oval.Width = size;
            oval.Height = alpha % 3 == 0 ? size : size / 2 + 1;
            oval.FillColour = Colour{channel(rng), channel(rng), channel(rng)};
            oval.FillOpacity = alpha / 2.55;
            picture.Shapes.emplace_back(oval);
        }
    return picture;
}

QImage Rendered(const VectorPicture& picture, QImage::Format format, bool clipped)
{
    QImage image(picture.Width, picture.Height, format);
    image.fill(QColor(250, 240, 200));
    QPainter painter(&image);
    if (clipped) painter.setClipRect(image.rect());
    RenderPicture(picture, painter, RenderTarget::Bitmap);
    return image;
}

} // namespace

TEST(DiscBlend, DirectBlendEqualsStampsDrawnThroughThePainter)
{
    const VectorPicture picture = Discs(150, 110);
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        const QImage direct = Rendered(picture, format, false);
        const QImage painted = Rendered(picture, format, true);
        ASSERT_EQ(direct.size(), painted.size());
        int differing = 0;
        for (int y = 0; y < direct.height(); ++y)
            for (int x = 0; x < direct.width(); ++x) differing += direct.pixel(x, y) != painted.pixel(x, y);
        EXPECT_EQ(differing, 0) << format;
        EXPECT_NE(direct, Rendered(VectorPicture{150, 110, {}}, format, false)); // the discs were drawn
    }
}

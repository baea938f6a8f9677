// Plots on a screen of any density: drawn at the screen's device pixel ratio and shown
// pixel for pixel, so that a scale of 2 gives sharp lines and text; copied and saved at
// their logical size. CTest runs the ScreenScale cases a second time with
// QT_SCALE_FACTOR=2 (the test plot_scale2).
#include "plot/Canvas.h"
#include "plot/PictureCopy.h"
#include "plot/PictureExport.h"
#include "plot/PictureRenderer.h"
#include "plot/PlotClass.h"
#include "plot/PlotTestDoubles.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The ratio the screen has in this run: the scale factor the run was started with, or 1.
double RunRatio()
{
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
}

QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The largest difference of one colour channel between two images of the same size.
int LargestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            largest = std::max({largest, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                std::abs(p.blue() - q.blue())});
        }
    return largest;
}

// A small plot with a frame, text, a line and discs (stamped on bitmaps).
void DrawSample(PlotClass& plot)
{
    plot.Clear();
    plot.Ymin = 0;
    plot.Ymax = 10;
    plot.VerticalAxis("Count");
    plot.Xmin = 0;
    plot.Xmax = 1;
    plot.HorizontalAxis("Share");
    plot.DrawLine(plot.Left, plot.Bottom, plot.Right, plot.Top);
    plot.SetColour(Colour{200, 0, 0});
    for (int i = 0; i < 5; ++i) plot.FillCircle(100 + 37.25 * i, 120.5, 3);
    plot.Display();
}

} // namespace

TEST(ScreenScale, PlotsDrawAtTheScreenRatioAndLeaveAtTheirLogicalSize)
{
    const double ratio = RunRatio();
    Canvas canvas;
    canvas.resize(400, 300);
    ASSERT_EQ(canvas.devicePixelRatioF(), ratio);
    PlotClass plot(&canvas);
    DrawSample(plot);

    // The bitmap has ratio times the pixels each way; the frame stays in logical pixels.
    const QSize device(static_cast<int>(400 * ratio), static_cast<int>(300 * ratio));
    EXPECT_EQ(plot.Buffer.size(), device);
    EXPECT_EQ(plot.Buffer.devicePixelRatio(), ratio);
    EXPECT_EQ(plot.Right, 390);
    EXPECT_EQ(plot.Bottom, 255);
    // The canvas puts every pixel of the bitmap on the screen as it is: nothing enlarged.
    const QImage shown = canvas.grab().toImage();
    ASSERT_EQ(shown.size(), device);
    EXPECT_EQ(Rgb(shown), Rgb(plot.Buffer));

    // Copied, saved and written as text, the picture has its logical size.
    Graphs::CopyPicture(plot);
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(400, 300));
    EXPECT_EQ(Rgb(copied), Rgb(RenderImage(plot.Vectors)));
    EXPECT_TRUE(Graphs::MathematicaPicture(plot).endsWith("PlotRange -> {{-5,400},{-300,0}},ImageSize->405]"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FixedPictureFile chosen(dir.filePath("plot.png"));
    Graphs::SavePicture(plot);
    EXPECT_EQ(QImage(dir.filePath("plot.png")).size(), QSize(400, 300));
    Graphs::CopyWindow(canvas);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(400, 300));
}

TEST(ScreenScale, APlotOnAScreenOfAnotherDensityGetsABitmapOfThatDensity)
{
    const double ratio = RunRatio();
    Canvas canvas;
    canvas.resize(200, 100);
    PlotClass plot(&canvas);
    DrawSample(plot);
    ASSERT_EQ(plot.Buffer.devicePixelRatio(), ratio);
    // A bitmap left from another screen is made anew at the canvas's ratio by the next Clear.
    plot.Buffer = DeviceImage(200, 100, ratio + 1);
    DrawSample(plot);
    EXPECT_EQ(plot.Buffer.devicePixelRatio(), ratio);
    EXPECT_EQ(plot.Buffer.size(), QSize(static_cast<int>(200 * ratio), static_cast<int>(100 * ratio)));
}

TEST(PixelRatio, DenseBitmapsHaveRatioTimesThePixelsAndSharpDiscs)
{
    // Discs small enough to be stamped, their corners on quarters of the bitmap's pixels
    // at each ratio below (stamps keep positions to such a quarter).
    VectorPicture picture{60, 40, {}};
    for (const double x : {12.5, 30.5, 47.5}) {
        OvalShape disc;
        disc.X = x;
        disc.Y = 18.5;
        disc.Width = disc.Height = x < 40 ? 6 : 15;
        disc.FillColour = Colour{0, 0, 200};
        picture.Shapes.emplace_back(disc);
    }
    for (const double ratio : {1.0, 1.5, 2.0, 3.0}) {
        const QImage stamped = RenderImage(picture, ratio);
        ASSERT_EQ(stamped.size(), QSize(static_cast<int>(std::ceil(60 * ratio)), static_cast<int>(std::ceil(40 * ratio))))
            << ratio;
        EXPECT_EQ(stamped.devicePixelRatio(), ratio);
        // A stamped disc is the disc drawn at the bitmap's density, not a small one enlarged.
        QImage drawn = DeviceImage(60, 40, ratio);
        QPainter painter(&drawn);
        RenderPicture(picture, painter, RenderTarget::Vector);
        painter.end();
        EXPECT_LE(LargestDifference(Rgb(stamped), Rgb(drawn)), 2) << ratio;
    }
    // Sizes no bitmap can have give no bitmap.
    for (const double ratio : {0.0, -1.0, std::nan(""), 1.0e12}) EXPECT_TRUE(DeviceImage(60, 40, ratio).isNull()) << ratio;
    EXPECT_TRUE(DeviceImage(0, 40, 2).isNull());
}

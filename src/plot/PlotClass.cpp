// Construction, frame geometry, range repair and the clear-and-display cycle.
#include "plot/PlotClass.h"

#include "plot/Canvas.h"
#include "plot/EmptyRange.h"
#include "plot/PictureRenderer.h"
#include "platform/VectorState.h"

#include <QPainter>

namespace {

QSize CanvasSize(const Canvas* canvas) { return canvas ? canvas->size() : QSize(0, 0); }

// The canvas's device pixel ratio: on a high-density screen the bitmap has that many pixels
// per logical pixel, so that lines and text are drawn sharp rather than enlarged.
double CanvasRatio(const Canvas* canvas) { return canvas ? canvas->devicePixelRatioF() : 1.0; }

} // namespace

PlotClass::PlotClass(Canvas* canvas) : TargetCanvas(canvas)
{
    const QSize size = CanvasSize(canvas);
    Bottom = size.height() - 45;
    Right = size.width() - 10;
    MakePictures(size.width(), size.height(), CanvasRatio(canvas));
    AppendBackground();
}

PlotClass::PlotClass(QSize size, double pixelRatio)
{
    Bottom = size.height() - 45;
    Right = size.width() - 10;
    MakePictures(size.width(), size.height(), pixelRatio);
    AppendBackground();
}

void PlotClass::MakePictures(int width, int height, double pixelRatio)
{
    Vectors = VectorPicture{width, std::max(height, 0), {}};
    Buffer = DeviceImage(width, height, pixelRatio);
    g = PlotGraphics();
}

void PlotClass::AppendBackground()
{
    RectShape background;
    background.X = Vectors.Width / 2.0;
    background.Y = Vectors.Height / 2.0;
    background.Width = Vectors.Width;
    background.Height = Vectors.Height;
    background.FillColour = Colours::White;
    Vectors.Shapes.emplace_back(background);
    if (!Buffer.isNull()) Buffer.fill(Qt::white);
    // Qt's AVX2 fill leaves the vector registers' upper halves in use: the computation that
    // follows a Clear goes on with them clear, as after any event, or its exp and log run
    // several times slower (platform/VectorState.h).
    VectorState::ClearUpperHalves();
}

int PlotClass::CenterH() const { return static_cast<int>((static_cast<double>(Left) + Right) / 2.0); }

int PlotClass::CenterV() const { return static_cast<int>((static_cast<double>(Top) + Bottom) / 2.0); }

void PlotClass::XCheck() { Graphs::WidenEmptyRange(Xmin, Xmax); }

void PlotClass::YCheck() { Graphs::WidenEmptyRange(Ymin, Ymax); }

void PlotClass::Clear()
{
    const QSize size = TargetCanvas ? CanvasSize(TargetCanvas) : QSize(Vectors.Width, Vectors.Height);
    const double ratio = TargetCanvas || Buffer.isNull() ? CanvasRatio(TargetCanvas) : Buffer.devicePixelRatio();
    if (Vectors.Width != size.width() || Vectors.Height != size.height()) {
        Bottom = size.height() - 45;
        Right = size.width() - 10;
        MakePictures(size.width(), size.height(), ratio);
    } else if (!Buffer.isNull() && Buffer.devicePixelRatio() != ratio) {
        // Moved to a screen of another density: the same frame, a bitmap of the new density.
        Buffer = DeviceImage(size.width(), size.height(), ratio);
    }
    Vectors.Shapes.clear();
    discRoom_ = 0;
    AppendBackground();
    // A page that measured in a smaller size (the star window's matrix and projection)
    // leaves no trace in the next page's axes, which draw their texts at the default size.
    g.SetTextSize(PlotGraphics::DefaultTextSize);
    SObs.assign(1, 0);
    SX.assign(1, 0);
    SY.assign(1, 0);
    Text.clear();
}

void PlotClass::Display() { DisplayOnCanvas(TargetCanvas); }

void PlotClass::DisplayOnCanvas(Canvas* canvas)
{
    if (canvas && !Buffer.isNull() && RenderingCost(Vectors) >= RenderedBesideFrom) {
        canvas->RenderBeside(Vectors, Buffer.devicePixelRatio());
        return;
    }
    RenderBuffer();
    if (canvas) canvas->ShowPicture(Buffer);
}

void PlotClass::RenderBuffer(const std::function<bool(double done)>& keepOn)
{
    if (Buffer.isNull()) return;
    QPainter painter(&Buffer);
    RenderPicture(Vectors, painter, RenderTarget::Bitmap, keepOn);
}

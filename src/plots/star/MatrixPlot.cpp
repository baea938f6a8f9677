#include "plots/star/MatrixPlot.h"

#include "model/DataModel.h"
#include "model/CountedExtraction.h"
#include "model/Extraction.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/Ranks.h"
#include "numerics/StringRoutines.h"
#include "plot/AxisNames.h"
#include "plot/Colours.h"
#include "plot/PictureRenderer.h"
#include "plot/PlotClass.h"
#include "plot/PlotDataWindow.h"
#include "plot/WholePixels.h"
#include "plots/star/StarFields.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

using Arrays::At;

namespace Multivariate {

namespace {

constexpr double kTextSize = 10;
constexpr Colour kFrameGrey{200, 200, 200};

// The shading and frame box of a cell: 0.9 of it, centred.
struct Box {
    double Left, Top, Width, Height;
};

// Where the matrix is drawn: the plot's retained shapes, or a bitmap.
class Surface {
public:
    virtual ~Surface() = default;
    // Black text centred on (cx, cy), shortened to its beginning and an ellipsis where it is
    // wider than `room` in the font it is drawn in, so that it stays inside its cell.
    virtual void Text(const QString& text, double cx, double cy, double room) = 0;
    virtual void Shade(int grey, const Box& box) = 0;
    // The frame of a cell about to get its points.
    virtual void Frame(const Box& box) = 0;
    virtual void Point(Colour colour, double x, double y, int radius) = 0;
    // After a cell's last point.
    virtual void EndPoints() {}
};

class VectorSurface final : public Surface {
public:
    explicit VectorSurface(PlotClass& plot) : plot_(plot)
    {
        plot_.Clear();
        plot_.CurrentObservation = 0; // the matrix notes its points itself
        plot_.Opacity = 100;
    }
    void Text(const QString& text, double cx, double cy, double room) override
    {
        plot_.SetColour(Colours::Black);
        plot_.g.SetTextSize(kTextSize);
        plot_.DrawStringCenter(AxisNames::Shortened(text, room, plot_.TextFont()), static_cast<int>(cx),
                               static_cast<int>(cy - plot_.g.TextAscent()));
    }
    void Shade(int grey, const Box& box) override
    {
        plot_.SetColour(Colour::RGB(grey, grey, grey));
        plot_.FillRect(box.Left, box.Top, box.Width, box.Height);
    }
    void Frame(const Box& box) override
    {
        plot_.Opacity = 80;
        plot_.SetColour(kFrameGrey);
        plot_.DrawRect(box.Left, box.Top, box.Width, box.Height);
    }
    void Point(Colour colour, double x, double y, int radius) override
    {
        plot_.SetColour(colour);
        plot_.Oval(x, y, radius, radius);
    }
    void EndPoints() override { plot_.Opacity = 100; }

private:
    PlotClass& plot_;
};

// Opaque primitives straight into the picture; fractions of positions are dropped. The
// picture has the canvas's device pixel ratio: the painter draws in canvas pixels, the
// discs are written in the picture's own pixels.
class PictureSurface final : public Surface {
public:
    PictureSurface(QImage& picture, QSize canvas, double ratio)
        : picture_(Renewed(picture, canvas, ratio)), ratio_(picture_.devicePixelRatio()), painter_(&picture_)
    {
        painter_.setFont(PlotGraphics::ShapeFont(QStringLiteral("System"), kTextSize));
    }
    void Text(const QString& whole, double cx, double cy, double room) override
    {
        const QString text = AxisNames::Shortened(whole, room, painter_.font());
        const QFontMetrics metrics = painter_.fontMetrics();
        const int wrapped = metrics.boundingRect(QRect(0, 0, 1000, 0), Qt::TextWordWrap, text).height();
        painter_.setPen(Qt::black);
        painter_.drawText(static_cast<int>(cx - metrics.horizontalAdvance(text) / 2.0),
                          static_cast<int>(cy - metrics.ascent() + wrapped), text);
    }
    void Shade(int grey, const Box& box) override { painter_.fillRect(Whole(box), QColor(grey, grey, grey)); }
    void Frame(const Box& box) override
    {
        painter_.setPen(QColor(kFrameGrey.Red, kFrameGrey.Green, kFrameGrey.Blue));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(Whole(box));
        painter_.setPen(Qt::NoPen);
    }
    // An opaque disc filling the square of side 2 radius from (x - radius, y - radius):
    // the pixels whose centres lie inside it, written straight into the picture's rows (a
    // painter's ellipse per point is what made large data sets slow), in the picture's own
    // pixels: the square's corner and side times the pixel ratio.
    void Point(Colour colour, double x, double y, int radius) override
    {
        int left = 0, top = 0;
        if (picture_.isNull() || !WholePixels::Truncated((x - radius) * ratio_, left) ||
            !WholePixels::Truncated((y - radius) * ratio_, top))
            return;
        const int side = static_cast<int>(std::lround(radius * ratio_));
        if (side != spansRadius_) MakeSpans(side);
        const QRgb rgb = qRgb(colour.Red, colour.Green, colour.Blue);
        const int width = picture_.width(), height = picture_.height();
        for (int row = 0; row < 2 * side; ++row) {
            const int py = top + row;
            if (py < 0 || py >= height) continue;
            auto* line = reinterpret_cast<QRgb*>(picture_.scanLine(py));
            const int from = std::max(left + spans_[At(row)].first, 0);
            const int to = std::min(left + spans_[At(row)].second, width - 1);
            for (int px = from; px <= to; ++px) line[px] = rgb;
        }
    }

private:
    // Per row of the disc's square, the first and last column inside the disc.
    void MakeSpans(int radius)
    {
        spansRadius_ = radius;
        spans_.clear();
        for (int row = 0; row < 2 * radius; ++row) {
            const double dy = row + 0.5 - radius;
            const double half = std::sqrt(std::max(static_cast<double>(radius) * radius - dy * dy, 0.0));
            spans_.emplace_back(static_cast<int>(std::ceil(radius - half - 0.5)),
                                static_cast<int>(std::floor(radius + half - 0.5)));
        }
    }
    int spansRadius_ = -1;
    std::vector<std::pair<int, int>> spans_;

    static QImage& Renewed(QImage& picture, QSize canvas, double ratio)
    {
        if (picture.deviceIndependentSize() != QSizeF(canvas) || picture.devicePixelRatio() != ratio)
            picture = DeviceImage(canvas.width(), canvas.height(), ratio);
        picture.fill(Qt::white);
        return picture;
    }
    static QRect Whole(const Box& box)
    {
        return QRect(static_cast<int>(box.Left), static_cast<int>(box.Top), static_cast<int>(box.Width),
                     static_cast<int>(box.Height));
    }
    QImage& picture_;
    double ratio_;
    QPainter painter_;
};

// The scaled place of u between its extremes along a cell axis of `length` pixels from
// `start`: 0.8 of the length with a margin of 0.1; the middle when the axis has no spread.
double AxisPlace(double u, double low, double high, double start, double length)
{
    if (!(high > low)) return start + 0.5 * length;
    return start + 0.1 * length + 0.8 * length * (u - low) / (high - low);
}

// Neither kind is defined for an axis without spread: NaN then, as for fewer than two
// observations. While the data set's counts are in force each pair stands for its row's
// count of observations, a row counted 0 for none.
double PairCorrelation(CorrelationKind kind, const DataModel& data, const Extraction::Pairs& pairs)
{
    if (kind == CorrelationKind::None) return std::nan("");
    if (!data.Counted()) {
        const std::vector<double>& xs = pairs.X;
        const std::vector<double>& ys = pairs.Y;
        if (UBound(xs) < 2 || !(Numerics::Maximum(xs) > Numerics::Minimum(xs)) ||
            !(Numerics::Maximum(ys) > Numerics::Minimum(ys)))
            return std::nan("");
        return kind == CorrelationKind::Pearson ? Numerics::Correlation(xs, ys) : Numerics::CorrelationSpearman(xs, ys);
    }
    const Numerics::CountedPairs counted = Extraction::WithCounts(data, pairs).Pairs;
    const std::vector<double>& xs = counted.X;
    const std::vector<double>& ys = counted.Y;
    double observations = 0;
    for (int i = 1; i <= UBound(counted.Counts); ++i) observations += counted.Counts[At(i)];
    if (observations < 2 || !(Numerics::Maximum(xs) > Numerics::Minimum(xs)) ||
        !(Numerics::Maximum(ys) > Numerics::Minimum(ys)))
        return std::nan("");
    return kind == CorrelationKind::Pearson ? Numerics::CountedCorrelation(counted) : Numerics::CountedSpearman(counted);
}

void DrawCells(Surface& surface, PlotClass& plot, const DataModel& data, const StarFields& star, const MatrixOptions& options)
{
    const int cts = star.Cts;
    const MatrixGeometry cell(options.Canvas, cts);
    const double w = cell.CellWidth, h = cell.CellHeight;
    for (int k = 1; k <= cts; ++k)
        surface.Text(star.VariableName[At(k)], cell.OffsetX + (k - 0.5) * w, cell.OffsetY + (k - 0.5) * h,
                     w - AxisNames::Gap);

    Extraction::Pairs pairs;
    std::vector<int> pixel, last;
    for (int i = 1; i <= cts; ++i) {
        for (int j = 1; j <= cts; ++j) {
            if (j == i) continue;
            const int a = star.VariableID[At(i)], b = star.VariableID[At(j)];
            Extraction::NumericalBi(data, a, b, 0, 0, QString(), QString(), pairs);
            const std::vector<double>& xs = pairs.X;
            const std::vector<double>& ys = pairs.Y;
            const int n = UBound(xs);
            if (n < 1) continue;
            const Box box{cell.OffsetX + (i - 0.95) * w, cell.OffsetY + (j - 0.95) * h, 0.9 * w, 0.9 * h};
            const double cx = cell.OffsetX + (i - 0.5) * w, cy = cell.OffsetY + (j - 0.5) * h;
            if (options.Correlation != CorrelationKind::None) {
                // A correlation that cannot be computed (one pair, an axis without spread)
                // neither shades the cell nor is written.
                const double r = PairCorrelation(options.Correlation, data, pairs);
                if (std::isfinite(r)) {
                    surface.Shade(CorrelationGrey(r), box);
                    if (options.Plotless)
                        surface.Text(QString::fromStdString(StringRoutines::Format(r, "+0.00;-0.00;0.00")), cx, cy,
                                     w - AxisNames::Gap);
                }
            }
            if (options.Plotless) continue;

            const double umin = Numerics::Minimum(xs), umax = Numerics::Maximum(xs);
            const double vmin = Numerics::Minimum(ys), vmax = Numerics::Maximum(ys);
            surface.Frame(box);
            const double left = cell.OffsetX + (i - 1) * w, bottom = cell.OffsetY + j * h;
            // Each pair's pixel in the cell; -1 outside every pixel.
            pixel.assign(At(n) + 1, -1);
            const int columns = std::max(cell.CellWidth, 1) + 1, rows = std::max(cell.CellHeight, 1) + 1;
            last.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
            for (int k = 1; k <= n; ++k) {
                const double x = AxisPlace(xs[At(k)], umin, umax, left, w);
                const double y = bottom - (AxisPlace(ys[At(k)], vmin, vmax, 0, h));
                int px = 0, py = 0;
                if (!WholePixels::Nearest(x, px) || !WholePixels::Nearest(y, py)) continue;
                const int cx = std::clamp(px - static_cast<int>(left), 0, columns - 1);
                const int cy = std::clamp(py - (static_cast<int>(bottom) - rows + 1), 0, rows - 1);
                pixel[At(k)] = cy * columns + cx;
                last[static_cast<std::size_t>(pixel[At(k)])] = k;
            }
            for (int k = 1; k <= n; ++k) {
                // A point drawn later at the same pixel covers this one wholly: only the last
                // point of each pixel is drawn and can be clicked.
                if (pixel[At(k)] < 0 || last[static_cast<std::size_t>(pixel[At(k)])] != k) continue;
                const double x = AxisPlace(xs[At(k)], umin, umax, left, w);
                const double y = bottom - (AxisPlace(ys[At(k)], vmin, vmax, 0, h));
                int px = 0, py = 0;
                if (!WholePixels::Nearest(x, px) || !WholePixels::Nearest(y, py)) continue;
                const int o = pairs.Rows[At(k)];
                surface.Point(plot.DataSet ? plot.DataSet->ObservationColour(o) : Colours::Black, x, y,
                              plot.PointSize);
                plot.SX.push_back(px);
                plot.SY.push_back(py);
                plot.SObs.push_back(o);
            }
            surface.EndPoints();
        }
    }
}

} // namespace

MatrixGeometry::MatrixGeometry(QSize canvas, int count)
{
    if (count < 1) return;
    CellWidth = (canvas.width() - 6) / count;
    CellHeight = (canvas.height() - 6) / count;
    OffsetX = (canvas.width() - CellWidth * count) / 2;
    OffsetY = (canvas.height() - CellHeight * count) / 2;
}

double CellCorrelation(const DataModel& data, int a, int b, CorrelationKind kind)
{
    const Extraction::Pairs pairs = Extraction::NumericalBi(data, a, b, 0, 0, QString(), QString());
    return PairCorrelation(kind, data, pairs);
}

int CorrelationGrey(double r) { return static_cast<int>((1 - std::fabs(r)) * 255); }

void DrawMatrixPlot(PlotClass& plot, const DataModel& data, const StarFields& star, const MatrixOptions& options,
                    QImage& picture)
{
    auto draw = [&](Surface& surface) {
        if (star.Cts < 2 || UBound(star.P) < 1) return;
        DrawCells(surface, plot, data, star, options);
    };
    if (options.Faster) {
        plot.SX.assign(1, 0);
        plot.SY.assign(1, 0);
        plot.SObs.assign(1, 0);
        PictureSurface surface(picture, options.Canvas, options.PixelRatio);
        draw(surface);
    } else {
        VectorSurface surface(plot);
        draw(surface);
    }
}

} // namespace Multivariate

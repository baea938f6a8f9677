#include "plot/PictureRenderer.h"

#include "plot/LineThinning.h"
#include "plot/PlotGraphics.h"
#include "plot/WholePixels.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <limits>
#include <numbers>
#include <unordered_map>

namespace {

bool Finite(double a) { return WholePixels::Representable(a); }
bool Finite(double a, double b) { return Finite(a) && Finite(b); }
bool Finite(double a, double b, double c, double d) { return Finite(a, b) && Finite(c, d); }

QColor ToQColor(Colour c, double opacity)
{
    const double alpha = std::clamp(std::isfinite(opacity) ? opacity : 100.0, 0.0, 100.0);
    return QColor(c.Red, c.Green, c.Blue, static_cast<int>(std::lround(alpha * 2.55)));
}

QRectF CentredRect(double x, double y, double w, double h)
{
    return QRectF(x - w / 2, y - h / 2, w, h).normalized();
}

// Filled discs and ovals without an outline are stamped from small pre-rendered images:
// a scatter of many thousands of points then costs one image copy per point. Stamps are
// drawn in the pixels of the bitmap they are stamped on (its device pixel ratio times the
// picture's), so that a disc on a high-density bitmap is as sharp as one drawn there;
// positions are kept to a quarter of those pixels.
//
// On a plain bitmap (ratio 1, no transform, no clip, opaque painter, source-over) a stamp is
// blended straight into the bitmap's pixels: the coverage of each size and quarter position
// is painted once, in opaque white, and each disc is written as Qt's raster engine writes a
// stamp of its colour and then the stamp: the stamp pixel is the premultiplied colour scaled
// by the coverage, and source-over adds the bitmap pixel scaled by the stamp's transparency,
// both with Qt's rounded byte product (x a + 128 + (x a + 128) / 256) / 256. A plot coloured
// by a variable of many levels then needs no stamp per colour. Elsewhere the stamps of each
// colour are kept, up to kStampsKept of them, and drawn through the painter.
class OvalStamps {
public:
    static constexpr double MaximumSize = 64;
    static constexpr std::size_t kStampsKept = 4096;

    // The ratio of the bitmap's pixels to the picture's: positive and finite, as a paint
    // device's is. `direct`: the painter's bitmap, when the stamps may be blended into it.
    OvalStamps(double pixelRatio, QImage* direct)
        : ratio_(pixelRatio > 0 && std::isfinite(pixelRatio) ? pixelRatio : 1.0), direct_(direct),
          bits_(direct ? direct->bits() : nullptr), stride_(direct ? direct->bytesPerLine() : 0)
    {
    }

    static bool Suits(const OvalShape& oval)
    {
        return oval.BorderOpacity <= 0 && oval.Width > 0 && oval.Height > 0 && oval.Width <= MaximumSize &&
               oval.Height <= MaximumSize;
    }

    void Draw(QPainter& painter, const OvalShape& oval)
    {
        const double left = (oval.X - oval.Width / 2) * ratio_;
        const double top = (oval.Y - oval.Height / 2) * ratio_;
        const double column = std::floor(left);
        const double row = std::floor(top);
        const int quarterX = static_cast<int>((left - column) * 4);
        const int quarterY = static_cast<int>((top - row) * 4);
        const QColor colour = ToQColor(oval.FillColour, oval.FillOpacity);
        if (direct_) {
            Blend(StampFor(QColor(Qt::white), oval, quarterX, quarterY, masks_), colour, column - 1, row - 1);
            return;
        }
        if (stamps_.size() >= kStampsKept) stamps_.clear();
        const QImage& stamp = StampFor(colour, oval, quarterX, quarterY, stamps_);
        painter.drawImage(QPointF((column - 1) / ratio_, (row - 1) / ratio_), stamp);
    }

    // Whether a painter's stamps may be blended straight into its bitmap.
    static QImage* DirectTarget(QPainter& painter)
    {
        QImage* image = painter.device() && painter.device()->devType() == QInternal::Image
                            ? static_cast<QImage*>(painter.device())
                            : nullptr;
        const bool plain = image && !image->isNull() && image->devicePixelRatio() == 1.0 &&
                           (image->format() == QImage::Format_RGB32 ||
                            image->format() == QImage::Format_ARGB32_Premultiplied) &&
                           !painter.hasClipping() && painter.deviceTransform().isIdentity() &&
                           painter.opacity() == 1.0 && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
        return plain ? image : nullptr;
    }

private:
    struct Key {
        QRgb Rgba;
        double Width, Height;
        int QuarterX, QuarterY;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const
        {
            std::size_t h = std::hash<unsigned>()(k.Rgba);
            h = h * 31 + std::hash<double>()(k.Width);
            h = h * 31 + std::hash<double>()(k.Height);
            return h * 31 + static_cast<std::size_t>(k.QuarterX * 4 + k.QuarterY);
        }
    };
    using Stamps = std::unordered_map<Key, QImage, KeyHash>;

    const QImage& StampFor(const QColor& colour, const OvalShape& oval, int quarterX, int quarterY, Stamps& stamps)
    {
        const Key key{colour.rgba(), oval.Width, oval.Height, quarterX, quarterY};
        auto found = stamps.find(key);
        if (found != stamps.end()) return found->second;
        QImage stamp(static_cast<int>(std::ceil(oval.Width * ratio_)) + 3,
                     static_cast<int>(std::ceil(oval.Height * ratio_)) + 3, QImage::Format_ARGB32_Premultiplied);
        stamp.setDevicePixelRatio(ratio_);
        stamp.fill(Qt::transparent);
        // Painted as the bitmap's own painter would paint the disc: in picture pixels.
        QPainter painter(&stamp);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QRectF((1 + quarterX / 4.0) / ratio_, (1 + quarterY / 4.0) / ratio_, oval.Width, oval.Height));
        painter.end();
        return stamps.emplace(key, std::move(stamp)).first->second;
    }

    // Qt's rounded product of the four bytes of x by a (0..255), byte by byte.
    static quint32 ByteProduct(quint32 x, quint32 a)
    {
        quint64 t = ((static_cast<quint64>(x) | (static_cast<quint64>(x) << 24)) & 0x00ff00ff00ff00ffULL) * a;
        t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
        t &= 0x00ff00ff00ff00ffULL;
        return static_cast<quint32>(t) | static_cast<quint32>(t >> 24);
    }

    // The stamp of `mask`'s coverage in `colour`, with its top left pixel at (left, top) of
    // the bitmap, the part outside the bitmap left out.
    void Blend(const QImage& mask, const QColor& colour, double left, double top)
    {
        const quint32 premultiplied = qPremultiply(colour.rgba64()).toArgb32();
        const double width = direct_->width(), height = direct_->height();
        if (left >= width || top >= height || left + mask.width() <= 0 || top + mask.height() <= 0) return;
        const int x0 = static_cast<int>(left), y0 = static_cast<int>(top);
        const int fromX = std::max(0, -x0), toX = std::min(mask.width(), direct_->width() - x0);
        const int fromY = std::max(0, -y0), toY = std::min(mask.height(), direct_->height() - y0);
        for (int y = fromY; y < toY; ++y) {
            const auto* coverage = reinterpret_cast<const quint32*>(mask.constScanLine(y));
            auto* pixel = reinterpret_cast<quint32*>(bits_ + stride_ * (y0 + y)) + x0;
            for (int x = fromX; x < toX; ++x) {
                const quint32 c = qAlpha(coverage[x]);
                if (c == 0) continue;
                const quint32 s = ByteProduct(premultiplied, c);
                pixel[x] = s + ByteProduct(pixel[x], 255 - qAlpha(s));
            }
        }
    }

    double ratio_;
    QImage* direct_;
    uchar* bits_;      // the bitmap's pixels, taken once: the painter holds them unshared
    qsizetype stride_;
    Stamps stamps_; // by colour, size and quarter position, drawn through the painter
    Stamps masks_;  // by size and quarter position, in opaque white: the coverage
};

// The cost of one shape, as RenderingCost counts it.
struct ShapeCost {
    static constexpr std::size_t kLine = 4;
    std::size_t operator()(const DiscRunShape& run) const { return run.Discs.size(); }
    std::size_t operator()(const LineRunShape& run) const { return kLine * run.Segments.size(); }
    std::size_t operator()(const FigureShape& figure) const { return kLine * std::max<std::size_t>(figure.Segments.size(), 1); }
    template <class Other>
    std::size_t operator()(const Other&) const { return kLine; }
};

// Counts a rendering's cost as it is spent and tells its pace the part done, once per
// kTellEvery of it, hearing whether to go on. Without a pace it only adds.
class Pacer {
public:
    static constexpr std::size_t kTellEvery = 8192;

    Pacer(const RenderPace& pace, const VectorPicture& picture)
        : pace_(pace), total_(pace ? RenderingCost(picture) : 0),
          next_(pace ? kTellEvery : std::numeric_limits<std::size_t>::max())
    {
    }

    // Counts cost spent; false once the rendering is to stop.
    bool Spend(std::size_t cost)
    {
        spent_ += cost;
        if (spent_ < next_) return going_;
        next_ = spent_ + kTellEvery;
        going_ = pace_(std::min(1.0, static_cast<double>(spent_) / static_cast<double>(std::max<std::size_t>(total_, 1))));
        return going_;
    }
    bool Going() const { return going_; }

private:
    const RenderPace& pace_;
    std::size_t total_;
    std::size_t next_;
    std::size_t spent_ = 0;
    bool going_ = true;
};

class Renderer {
public:
    // Drawn line by line, a run of this many lines takes about a tenth of a second.
    static constexpr std::size_t kLinesDrawnWhole = 20000;

    Renderer(QPainter& painter, RenderTarget target, Pacer& pacer)
        : painter_(painter), target_(target), ratio_(painter.device() ? painter.device()->devicePixelRatioF() : 1.0),
          stamps_(ratio_, target == RenderTarget::Bitmap ? OvalStamps::DirectTarget(painter) : nullptr), pacer_(pacer)
    {
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setRenderHint(QPainter::TextAntialiasing);
    }

    void operator()(const LineShape& line)
    {
        if (!Finite(line.X, line.Y, line.X2, line.Y2) || !std::isfinite(line.BorderWidth)) return;
        painter_.setPen(QPen(ToQColor(line.BorderColour, line.BorderOpacity), line.BorderWidth));
        painter_.drawLine(QLineF(line.X, line.Y, line.X2, line.Y2));
    }

    void operator()(const RectShape& rect)
    {
        if (!Finite(rect.X, rect.Y, rect.Width, rect.Height)) return;
        SetPaint(rect);
        painter_.drawRect(CentredRect(rect.X, rect.Y, rect.Width, rect.Height));
    }

    void operator()(const OvalShape& oval)
    {
        if (!Finite(oval.X, oval.Y, oval.Width, oval.Height)) return;
        if (target_ == RenderTarget::Bitmap && OvalStamps::Suits(oval)) {
            stamps_.Draw(painter_, oval);
            return;
        }
        SetPaint(oval);
        painter_.drawEllipse(CentredRect(oval.X, oval.Y, oval.Width, oval.Height));
    }

    void operator()(const DiscRunShape& run)
    {
        for (std::size_t i = 0; i < run.Discs.size(); ++i) {
            (*this)(run.Oval(i));
            if (!pacer_.Spend(1)) return;
        }
    }

    // A run draws as its lines, one by one; a long run on a bitmap as the fewer lines that
    // cover the same pixel columns and spans (LineThinning).
    void operator()(const LineRunShape& run)
    {
        if (target_ != RenderTarget::Bitmap || run.Segments.size() <= kLinesDrawnWhole) {
            DrawLines(run);
            return;
        }
        const LineThinning::Thinning thinned = LineThinning::Thinned(run.Segments, ratio_);
        const LineRunShape lines{run.BorderColour, run.BorderOpacity, run.BorderWidth, thinned.Lines};
        const LineRunShape spans{run.BorderColour, LineThinning::TwiceOver(run.BorderOpacity), run.BorderWidth, thinned.Spans};
        for (const LineRunShape* part : {&lines, &spans})
            if (!DrawLines(*part)) return;
    }

    void operator()(const FigureShape& figure)
    {
        QPainterPath path;
        for (const auto& s : figure.Segments) {
            if (!Finite(s.X1, s.Y1, s.X2, s.Y2)) return;
            if (path.elementCount() == 0 || path.currentPosition() != QPointF(s.X1, s.Y1)) path.moveTo(s.X1, s.Y1);
            path.lineTo(s.X2, s.Y2);
        }
        SetPaint(figure);
        painter_.drawPath(path);
    }

    void operator()(const TextShape& text)
    {
        if (!Finite(text.X, text.Y) || !std::isfinite(text.Rotation) || !std::isfinite(text.Scale)) return;
        const QFont font = PlotGraphics::ShapeFont(text.Font, text.Size);
        const double width = QFontMetricsF(font).horizontalAdvance(text.Text);
        painter_.save();
        painter_.translate(text.X, text.Y);
        painter_.rotate(text.Rotation * 180.0 / std::numbers::pi);
        painter_.scale(text.Scale, text.Scale);
        painter_.setFont(font);
        painter_.setPen(text.HasColour ? ToQColor(text.FillColour, 100) : QColor(Qt::black));
        painter_.drawText(QPointF(-width / 2, 0), text.Text);
        painter_.restore();
    }

private:
    // Draws the run's lines one by one; false when the pace stopped it.
    bool DrawLines(const LineRunShape& run)
    {
        for (std::size_t i = 0; i < run.Segments.size(); ++i) {
            (*this)(run.Line(i));
            if (!pacer_.Spend(ShapeCost::kLine)) return false;
        }
        return true;
    }

    void SetPaint(const ShapePaint& paint)
    {
        if (paint.BorderOpacity > 0 && std::isfinite(paint.BorderWidth))
            painter_.setPen(QPen(ToQColor(paint.BorderColour, paint.BorderOpacity), paint.BorderWidth));
        else
            painter_.setPen(Qt::NoPen);
        if (paint.FillOpacity > 0)
            painter_.setBrush(ToQColor(paint.FillColour, paint.FillOpacity));
        else
            painter_.setBrush(Qt::NoBrush);
    }

    QPainter& painter_;
    RenderTarget target_;
    double ratio_;
    OvalStamps stamps_;
    Pacer& pacer_;
};

bool IsRun(const Shape& shape)
{
    return std::holds_alternative<DiscRunShape>(shape) || std::holds_alternative<LineRunShape>(shape);
}

} // namespace

std::size_t RenderingCost(const VectorPicture& picture)
{
    std::size_t cost = 0;
    for (const Shape& shape : picture.Shapes) cost += std::visit(ShapeCost{}, shape);
    return cost;
}

void RenderPicture(const VectorPicture& picture, QPainter& painter, RenderTarget target, const RenderPace& pace)
{
    Pacer pacer(pace, picture);
    Renderer renderer(painter, target, pacer);
    for (const Shape& shape : picture.Shapes) {
        std::visit(renderer, shape);
        // A run spends its discs and lines as it draws them.
        if (!IsRun(shape)) pacer.Spend(std::visit(ShapeCost{}, shape));
        if (!pacer.Going()) return;
    }
}

QImage DeviceImage(int width, int height, double pixelRatio)
{
    if (width <= 0 || height <= 0 || !(pixelRatio > 0) || !std::isfinite(pixelRatio)) return QImage();
    const double columns = std::ceil(width * pixelRatio);
    const double rows = std::ceil(height * pixelRatio);
    if (columns > WholePixels::Limit || rows > WholePixels::Limit) return QImage();
    QImage image(static_cast<int>(columns), static_cast<int>(rows), QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    return image;
}

QImage RenderImage(const VectorPicture& picture, double pixelRatio, const RenderPace& pace)
{
    QImage image = DeviceImage(picture.Width, picture.Height, pixelRatio);
    if (image.isNull()) return image;
    bool going = true;
    const RenderPace heard = pace ? RenderPace([&](double done) { return going = pace(done); }) : RenderPace();
    {
        QPainter painter(&image);
        RenderPicture(picture, painter, RenderTarget::Bitmap, heard);
    }
    return going ? image : QImage();
}

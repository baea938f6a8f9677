#include "plot/PlotGraphics.h"

#include "model/CellText.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace {

QString InterfaceFamily() { return QGuiApplication::font().family(); }

bool IsSystemName(const QString& name)
{
    return name.isEmpty() || name == QLatin1String("System") || name == QLatin1String("SmallSystem");
}

} // namespace

QFont PlotGraphics::ShapeFont(const QString& name, double size)
{
    QFont font(IsSystemName(name) ? InterfaceFamily() : name);
    // A plot point is a pixel of the picture, as on a 72-dpi screen.
    const double pixels = size > 0 && std::isfinite(size) ? size : DefaultTextSize;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(std::min(pixels, 4000.0)))));
    return font;
}

PlotGraphics::PlotGraphics() : family_(QStringLiteral("System")), font_(ShapeFont(family_, size_)) {}

void PlotGraphics::SetTextSize(double size)
{
    size_ = size > 0 ? size : DefaultTextSize;
    font_ = ShapeFont(family_, size_);
}

void PlotGraphics::SetTextFont(const QString& name)
{
    family_ = name;
    font_ = ShapeFont(family_, size_);
}

int PlotGraphics::TextHeight() const { return QFontMetrics(font_).height(); }

int PlotGraphics::TextAscent() const { return QFontMetrics(font_).ascent(); }

// A text is drawn at most as long as a list shows it, so it is measured so too.
double PlotGraphics::StringWidth(const QString& s) const
{
    return QFontMetricsF(font_).horizontalAdvance(CellText::Shown(s));
}

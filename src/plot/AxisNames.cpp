#include "plot/AxisNames.h"

#include "plot/PlotClass.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace AxisNames {

namespace {

const QString kEllipsis(QChar(0x2026));

// The first n characters, one fewer where the n-th would split a character in two.
qsizetype WholeCharacters(const QString& text, qsizetype n)
{
    return n > 0 && n < text.size() && text.at(n - 1).isHighSurrogate() ? n - 1 : n;
}

// The names' indices in the order of their places along the axis, places that are not
// numbers left out.
std::vector<std::size_t> AlongTheAxis(const std::vector<Name>& names)
{
    std::vector<std::size_t> order;
    order.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        if (std::isfinite(names[i].Centre)) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return names[a].Centre < names[b].Centre; });
    return order;
}

// The width the name needs at least: whole when it is no longer than LeastCharacters,
// else its first LeastCharacters characters and the ellipsis.
double LeastWidth(const QString& text, const QFontMetricsF& metrics)
{
    if (text.size() <= LeastCharacters) return metrics.horizontalAdvance(text);
    return metrics.horizontalAdvance(text.left(WholeCharacters(text, LeastCharacters)) + kEllipsis);
}

} // namespace

QString Shortened(const QString& text, double room, const QFont& font)
{
    if (!(room > 0)) return {};
    const QFontMetricsF metrics(font);
    // A character of a plot's fonts takes a pixel at least, so no more than this many can
    // fit: a longer text is never laid out whole.
    const qsizetype fitting = static_cast<qsizetype>(std::min(room, 1.0e5)) + 1;
    if (text.size() <= fitting && metrics.horizontalAdvance(text) <= room) return text;
    // The longest beginning that fits with the ellipsis: at most log2(fitting) measurements.
    qsizetype fits = 0;
    qsizetype tooLong = std::min(text.size(), fitting) + 1;
    while (tooLong - fits > 1) {
        const qsizetype middle = fits + (tooLong - fits) / 2;
        if (metrics.horizontalAdvance(text.left(middle) + kEllipsis) <= room) fits = middle;
        else tooLong = middle;
    }
    fits = WholeCharacters(text, fits);
    return fits > 0 ? text.left(fits) + kEllipsis : QString();
}

double Widest(const std::vector<QString>& texts, int n, double most, const QFont& font)
{
    const QFontMetricsF metrics(font);
    const std::size_t last = std::min(static_cast<std::size_t>(std::max(n, 0)) + 1, texts.size());
    double widest = 0;
    // A text that fits whole is measured once, not again after Shortened has found it fits:
    // beside the bands of half a million levels each measurement is a text laid out.
    const qsizetype fitting = static_cast<qsizetype>(std::min(most, 1.0e5)) + 1;
    for (std::size_t i = 1; i < last; ++i) {
        const QString& text = texts[i];
        const double whole = text.size() <= fitting && most > 0 ? metrics.horizontalAdvance(text) : HUGE_VAL;
        widest = std::max(widest, whole <= most ? whole : metrics.horizontalAdvance(Shortened(text, most, font)));
    }
    return std::ceil(widest);
}

std::vector<Written> SideBySide(const std::vector<Name>& names, double low, double high, const QFont& font)
{
    const QFontMetricsF metrics(font);
    // Thinned from the first name on: a name is kept when its least width fits inside the
    // ends and, with the gap, beside the name kept before it, each owning half the distance.
    std::vector<std::size_t> kept;
    double lastLeast = 0;
    for (const std::size_t i : AlongTheAxis(names)) {
        const double centre = names[i].Centre;
        const double least = LeastWidth(names[i].Text, metrics);
        if (centre - least / 2 < low || centre + least / 2 > high) continue;
        if (!kept.empty() && centre - names[kept.back()].Centre < std::max(least, lastLeast) + Gap) continue;
        kept.push_back(i);
        lastLeast = least;
    }
    std::vector<Written> written;
    written.reserve(kept.size());
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const Name& name = names[kept[k]];
        double room = 2 * std::min(name.Centre - low, high - name.Centre);
        if (k > 0) room = std::min(room, name.Centre - names[kept[k - 1]].Centre - Gap);
        if (k + 1 < kept.size()) room = std::min(room, names[kept[k + 1]].Centre - name.Centre - Gap);
        const QString text = Shortened(name.Text, room, font);
        if (!text.isEmpty()) written.push_back({name.Level, text, name.Centre});
    }
    return written;
}

namespace {

// The names stacked one line apart from `low` to `high`, the first of a run kept, as far as
// `written` says each is written (Stacked leaves out one with no text that fits).
template <class Written>
void Stack(const std::vector<Name>& names, double low, double high, double line, Written&& written)
{
    double clear = -HUGE_VAL; // the first place after the last name written
    for (const std::size_t i : AlongTheAxis(names)) {
        const double centre = names[i].Centre;
        if (centre - line / 2 < std::max(low, clear) || centre + line / 2 > high) continue;
        if (written(names[i])) clear = centre + line / 2;
    }
}

} // namespace

std::vector<Written> Stacked(const std::vector<Name>& names, double low, double high, double width, const QFont& font)
{
    std::vector<Written> written;
    Stack(names, low, high, QFontMetricsF(font).height(), [&](const Name& name) {
        QString text = Shortened(name.Text, width, font);
        if (text.isEmpty()) return false;
        written.push_back({name.Level, std::move(text), name.Centre});
        return true;
    });
    return written;
}

double LeftRoom(const PlotClass& plot, const std::vector<QString>& texts, int n)
{
    return Widest(texts, n, plot.Vectors.Width / 3.0, plot.TextFont(0));
}

double LeftRoom(const PlotClass& plot, const std::vector<Name>& names)
{
    const QFont font = plot.TextFont(0);
    std::vector<QString> texts{QString()};
    Stack(names, 0, plot.Vectors.Height, QFontMetricsF(font).height(), [&](const Name& name) {
        texts.push_back(name.Text);
        return !name.Text.isEmpty();
    });
    return Widest(texts, static_cast<int>(texts.size()) - 1, plot.Vectors.Width / 3.0, font);
}

void WriteLeft(PlotClass& plot, const std::vector<Name>& names, double room, double right)
{
    for (const Written& name : Stacked(names, 0, plot.Vectors.Height, room, plot.TextFont(0)))
        plot.DrawStringRight(name.Text, right, name.Centre);
}

void WriteBelow(PlotClass& plot, const std::vector<Name>& names, double low, double high, int y)
{
    for (const Written& name : SideBySide(names, low, high, plot.TextFont()))
        plot.DrawStringCenter(name.Text, static_cast<int>(name.Centre), y);
}

QString Centred(const QString& title, double middle, double extent, const QFont& font)
{
    if (!(extent > 0)) return title;
    return Shortened(title, 2 * std::clamp(std::min(middle, extent - middle), 0.0, extent), font);
}

void WriteTitleBelow(PlotClass& plot, const QString& title, int x, int y)
{
    plot.DrawStringCenter(Centred(title, x, plot.Vectors.Width, plot.TextFont()), x, y);
}

void DrawBesideEnd(PlotClass& plot, const QString& name, double x, double y, bool rightwards, double gap)
{
    const double canvas = plot.Vectors.Width;
    const QString shown = Shortened(name, canvas, plot.TextFont());
    const double width = plot.TextWidth(shown);
    const double left = std::clamp(rightwards ? x + gap : x - gap - width, 0.0, std::max(canvas - width, 0.0));
    plot.DrawStringLeft(shown, left, y);
}

} // namespace AxisNames

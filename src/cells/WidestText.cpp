#include "cells/WidestText.h"

#include "cells/CellRoom.h"

#include "numerics/Parallel.h"

#include <algorithm>

namespace CellRoom {

namespace {
constexpr char32_t kBasicPlane = 0x10000;
// The widest room an estimate gives (the widest column a list makes).
constexpr long long kWidest = 32000;
} // namespace

int WidthEstimate::Base(bool checkable)
{
    int& base = checkable ? checkableBase_ : plainBase_;
    if (base < 0) base = measure_(QString(), bold_, checkable);
    return base;
}

int WidthEstimate::Character(char32_t code, QStringView character)
{
    // The character's text is made only to be measured, once per character: most texts
    // are of characters measured already.
    auto measured = [&] { return std::max(0, measure_(character.toString(), bold_, false) - Base(false)); };
    if (code < kBasicPlane) {
        if (basic_.empty()) basic_.assign(kBasicPlane, -1);
        int& known = basic_[code];
        if (known < 0) known = measured();
        return known;
    }
    const auto [it, added] = others_.try_emplace(code, 0);
    if (added) it->second = measured();
    return it->second;
}

namespace {

// The room of the characters a cell shows of text past base, each character's width given by
// width(code, character); -1 as soon as width gives -1.
template <typename Width>
int ShownWidth(const QString& text, qsizetype characters, long long base, Width&& width)
{
    // A copy of each of half a million labels would write its shared count, a cache miss apiece.
    const bool shortened = Shortened(text, characters);
    const QString beginning = shortened ? Shown(text, characters) : QString();
    const QStringView shown = shortened ? QStringView(beginning) : QStringView(text);
    long long room = base;
    const qsizetype n = shown.size();
    for (qsizetype i = 0; i < n && room < kWidest; ++i) {
        const QChar unit = shown[i];
        const bool pair = unit.isHighSurrogate() && i + 1 < n && shown[i + 1].isLowSurrogate();
        const int one = pair ? width(QChar::surrogateToUcs4(unit, shown[i + 1]), shown.mid(i, 2))
                             : width(char32_t{unit.unicode()}, shown.mid(i, 1));
        if (one < 0) return -1;
        room += one;
        if (pair) ++i;
    }
    return static_cast<int>(std::min(room, kWidest));
}

// Texts estimated one after another before the rest are shared out: most of the characters
// of a column's texts are met among its first ones.
constexpr int kEstimatedFirst = 4096;
// Texts a piece of the rest estimates.
constexpr int kEstimatedInPiece = 16384;

} // namespace

int WidthEstimate::Of(const QString& text, bool checkable, qsizetype characters)
{
    return ShownWidth(text, characters, Base(checkable),
                      [this](char32_t code, QStringView character) { return Character(code, character); });
}

int WidthEstimate::Known(const QString& text, bool checkable, qsizetype characters) const
{
    const int base = checkable ? checkableBase_ : plainBase_;
    if (base < 0) return -1;
    return ShownWidth(text, characters, base, [this](char32_t code, QStringView) {
        if (code < kBasicPlane) return basic_.empty() ? -1 : basic_[code];
        const auto it = others_.find(code);
        return it == others_.end() ? -1 : it->second;
    });
}

std::vector<std::pair<int, int>> WidthEstimate::OfEach(int count, const std::function<const QString&(int)>& text,
                                                       bool checkable, qsizetype characters)
{
    std::vector<std::pair<int, int>> estimated(static_cast<std::size_t>(std::max(count, 0)));
    const int first = std::min(count, kEstimatedFirst);
    for (int i = 0; i < first; ++i) estimated[static_cast<std::size_t>(i)] = {Of(text(i), checkable, characters), i};
    if (first == count) return estimated;
    const int pieces = (count - first + kEstimatedInPiece - 1) / kEstimatedInPiece;
    // Each piece writes its own entries; Known only reads the widths measured above.
    Parallel::ForEach(pieces, [&](int piece) {
        const int from = first + piece * kEstimatedInPiece;
        const int to = std::min(count, from + kEstimatedInPiece);
        for (int i = from; i < to; ++i) estimated[static_cast<std::size_t>(i)] = {Known(text(i), checkable, characters), i};
    });
    for (int i = first; i < count; ++i)
        if (auto& entry = estimated[static_cast<std::size_t>(i)]; entry.first < 0) entry.first = Of(text(i), checkable, characters);
    return estimated;
}

int Widest(std::vector<std::pair<int, int>>& estimated, int measuredAtMost, const std::function<int(int key)>& measureOne)
{
    const auto measured = estimated.begin() + std::clamp<std::ptrdiff_t>(measuredAtMost, 0, std::ssize(estimated));
    std::nth_element(estimated.begin(), measured, estimated.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    int width = 0;
    for (auto it = estimated.begin(); it != measured; ++it) width = std::max(width, measureOne(it->second));
    // The widest estimate of the texts left unmeasured (nth_element put it first among them).
    if (measured != estimated.end()) width = std::max(width, measured->first);
    return width;
}

} // namespace CellRoom

#include "windowkit/cells/WidestText.h"

#include "windowkit/cells/CellRoom.h"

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

int WidthEstimate::Of(const QString& text, bool checkable, qsizetype characters)
{
    // A copy of each of half a million labels would write its shared count, a cache miss apiece.
    const bool shortened = Shortened(text, characters);
    const QString beginning = shortened ? Shown(text, characters) : QString();
    const QStringView shown = shortened ? QStringView(beginning) : QStringView(text);
    long long width = Base(checkable);
    const qsizetype n = shown.size();
    for (qsizetype i = 0; i < n && width < kWidest; ++i) {
        const QChar unit = shown[i];
        if (unit.isHighSurrogate() && i + 1 < n && shown[i + 1].isLowSurrogate()) {
            width += Character(QChar::surrogateToUcs4(unit, shown[i + 1]), QStringView(shown).mid(i, 2));
            ++i;
        } else {
            width += Character(unit.unicode(), QStringView(shown).mid(i, 1));
        }
    }
    return static_cast<int>(std::min(width, kWidest));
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

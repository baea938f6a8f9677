#pragma once
// Finding the widest of many texts in a bounded number of measurements. A text's width is
// first estimated from the widths of its characters, each character measured once by itself
// (per font): the estimate is an upper bound of the measured width but for kerning, as every
// character's width is rounded up. The texts widest by estimate are then measured, a bounded
// number of them, so that a short text of wide letters is never passed over for a longer one
// of narrow letters; where texts remain unmeasured, the widest estimate among them holds
// too, so that no text the bound passed over is cut short.
#include "model/CellText.h"

#include <QString>

#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace CellRoom {

// The room one cell needs: its text in its font (bold or not) with the list's margins and,
// for a cell with a check box, the box. Measuring the empty text gives what the cell takes
// beside its text.
using Measure = std::function<int(const QString& text, bool bold, bool checkable)>;

class WidthEstimate {
public:
    // Estimates for the plain or the bold texts of `measure`.
    WidthEstimate(const Measure& measure, bool bold) : measure_(measure), bold_(bold) {}
    // The estimated room of the text as a cell showing at most `characters` of it shows it
    // (Shown). A text shown whole is read where it lies, not copied.
    int Of(const QString& text, bool checkable, qsizetype characters = CellText::kShownCharacters);
    // (Of(text(i)), i) for every i below count. Past a few thousand texts the rest are
    // estimated side by side on the cores from the characters measured so far, and those
    // holding a character not yet measured are estimated again here: each a cache miss
    // (half a million labels, each apart from the others), the misses overlap, and the
    // estimates are Of's to the pixel. text(i) must be safe to call from any thread.
    std::vector<std::pair<int, int>> OfEach(int count, const std::function<const QString&(int)>& text, bool checkable,
                                            qsizetype characters = CellText::kShownCharacters);

private:
    int Character(char32_t code, QStringView character);
    int Base(bool checkable);
    // Of, from the characters measured already, reading nothing else: -1 when the text
    // holds one that is not.
    int Known(const QString& text, bool checkable, qsizetype characters) const;

    const Measure& measure_;
    bool bold_;
    int plainBase_ = -1, checkableBase_ = -1;
    std::vector<int> basic_; // the characters of the basic plane, -1 until measured
    std::unordered_map<char32_t, int> others_;
};

// (estimated width, key) of texts; the widest: the `measuredAtMost` widest by estimate
// measured by `measureOne(key)`, and the widest estimate among the others. Reorders them.
int Widest(std::vector<std::pair<int, int>>& estimated, int measuredAtMost, const std::function<int(int key)>& measureOne);

} // namespace CellRoom

#pragma once
// The column widths of a report list. A table gives each column a rule: pixels ("120"), a
// percentage of the list's width ("50%") or a share of what the other columns leave ("1*").
// A rule is the least its column gets; no column is ever narrower than its heading and
// cells, so that no number or name is cut short. Where the rules together ask for more than
// the list's width, the percentages and shares give back what they hold beyond their texts.
#include "cells/NumberShape.h"
#include "windowkit/ReportTable.h"
#include "cells/WidestText.h"
#include "numerics/Progress.h"

#include <QString>

#include <algorithm>
#include <functional>
#include <vector>


namespace ReportColumns {

struct Rule {
    enum class Kind { Pixels, Percent, Share, None };
    Kind Type = Kind::None;
    double Size = 0;
};

// The rule of each of the first `columns` columns; a column without an entry, or with one
// that is not a width, has none.
std::vector<Rule> Rules(const QString& widths, int columns);

// The room one cell needs (CellRoom::Beside::Needed in a list).
using CellMeasure = CellRoom::Measure;

// The texts measured per column at most, plain and bold each: the widest by an estimate
// made from the widths of their characters (each character measured once), so that a table
// of a million rows is measured in a few hundred texts and a short text of wide letters is
// not passed over for longer ones. Where more texts go unmeasured, the column is at least
// as wide as the widest estimate among them.
constexpr int kMeasuredPerColumn = 256;
// The texts measured in a whole table at most, plain and bold each, shared evenly among its
// columns; every column has its widest plain and its widest bold text measured however
// many columns there are, so that a table of thousands of columns (a level per column) is
// not measured text by text.
constexpr int kMeasuredPerTable = 16384;
// The texts measured in each column of a table of that many columns, plain and bold each.
constexpr int MeasuredPerColumn(int columns)
{
    return columns <= 0 ? kMeasuredPerColumn : std::clamp(kMeasuredPerTable / columns, 1, kMeasuredPerColumn);
}
// The body of a grid (a table's rows made from counts when read) longer than this is
// scanned at this many rows spread evenly over it, its first and last among them, so that a
// million-row table does not make a million texts to be measured.
constexpr int kScannedGridRows = 20000;
// A grid of more number columns than this (a summary by many levels, a column per level)
// has the body of this many of them read, spread evenly, first and last among them; the
// other number columns take the widest body of all, as they hold numbers of the same kind
// (each level's same summaries). A grid that tells its columns' number shapes (BodyShapes)
// has the bodies of those others read whose shapes' room exceeds the widest body found,
// widest shape first, until none can: the widest body of all is then known without making
// every column's texts. Without shapes the sample's widest stands for the others. Every
// column's written rows and grid headings are read.
constexpr int kScannedGridColumns = 1000;

// The most room any text of a number shape needs (CellRoom::NumberRoom in a list).
using ShapeMeasure = std::function<int(const CellRoom::NumberShape& shape)>;
// The estimates of a list's plain and bold texts, each character measured once however many
// columns they serve.
struct Estimates {
    explicit Estimates(const CellMeasure& measure) : Plain(measure, false), Bold(measure, true) {}
    CellRoom::WidthEstimate Plain, Bold;
};

// The room the widest of some cells needs, `read(key)` giving the cell of each key: every
// cell estimated, at most `measuredAtMost` plain and as many bold texts measured (the widest
// by estimate), and the widest estimate of the others holding too; a short text in bold is
// never passed over for longer plain ones. An empty cell without a check box needs none.
int WidestCell(const std::vector<int>& keys, const std::function<ReportCell(int key)>& read, Estimates& estimates,
               const CellMeasure& measure, int measuredAtMost);

// The room each of the first `columns` columns needs for its widest text. The progress
// counts the columns scanned (a table of a column per level makes every column's texts).
// With `deferred`, a grid's number columns outside the sample are not read at all (their
// headings neither): each takes the widest body and the widest written rows and headings of
// the columns sampled, and is marked in `deferred` (sized to `columns`), for a list to
// measure by ColumnContent once it comes into view.
std::vector<int> ContentWidths(const ReportTable& table, int columns, const CellMeasure& measure,
                               const Numerics::Progress& progress = {}, const ShapeMeasure& shapeRoom = {},
                               std::vector<bool>* deferred = nullptr);

// The room one column needs for its widest text, read as ContentWidths reads a column it
// samples: its written rows and grid headings, and its grid body whole or spread.
int ColumnContent(const ReportTable& table, int column, int columns, const CellMeasure& measure, Estimates& estimates);

// The width of each column in a list `listWidth` wide.
std::vector<int> Widths(const std::vector<Rule>& rules, const std::vector<int>& content, int listWidth);

// The least list width at which every column shows its texts whole.
int NeededWidth(const std::vector<Rule>& rules, const std::vector<int>& content);

} // namespace ReportColumns

// Classification: the typed model rebuilt from the sheet's text, column by column.
#include "model/CellNumbers.h"
#include "model/DataModel.h"
#include "model/NumberCodes.h"
#include "model/SheetModel.h"
#include "model/TextIndex.h"

#include "numerics/Arrays.h"
#include "numerics/Parallel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>


namespace {
using Arrays::At;

// Rows of a column between two looks at the steps (which tell nothing in between).
constexpr int block = static_cast<int>(Parallel::PieceSteps::Block);

template <class T>
void Resize2D(std::vector<std::vector<T>>& a, int rows, int columns, const T& value)
{
    a.assign(At(rows) + 1, std::vector<T>(At(columns) + 1, value));
}
} // namespace

bool DataModel::IsCategoricalVariable(int column, Parallel::PieceSteps* steps) const
{
    // The first cell that is neither empty nor a missing-value marker ("NA", "?") nor an
    // infinity ("Inf", "-Inf", a number to R) decides, so that a column's kind does not
    // hang on which of its values overflowed.
    const CellColumn& cells = f_Sheet->Column(column);
    const int rows = std::min(f_Sheet->RowCount(), cells.Size());
    for (int r = 0; r < rows; ++r) {
        if (steps && !steps->At(r)) return true;
        switch (cells.KindAt(r)) {
        case CellColumn::Kind::Empty: continue;
        case CellColumn::Kind::Fixed:
        case CellColumn::Kind::Scientific: return false;
        case CellColumn::Kind::Text: {
            const QString& text = cells.TextOfCode(cells.Code(r));
            if (!CellNumbers::IsMissingMarker(text) && !CellNumbers::IsInfinity(text)) return !CellNumbers::IsNumber(text);
        }
        }
    }
    return true;
}

namespace {

// Whether a number cell's value is an integer as the values count one: a fixed form's
// value, a scientific form's written mantissa (no ".").
bool IsIntegerNumber(const CellColumn& cells, int row, CellColumn::Kind kind, double value)
{
    if (kind == CellColumn::Kind::Fixed) return value == std::floor(value);
    char buffer[64];
    return cells.NumberText(row, buffer).find('.') == std::string_view::npos;
}

// What a numeric variable's values tell of it: the observations that have one, how many,
// whether all are integers and their range. None depends on the order the values come in
// (they are finite), so the judging gathers the number cells' while it reads them and the
// filling the rest.
struct ValueFacts {
    explicit ValueFacts(int observations = 0) : present(At(observations) + 1, false) {}

    // Observation j's value.
    void Add(int j, double value)
    {
        present[At(j)] = true;
        ++count;
        if (count == 1) {
            minimum = maximum = value;
        } else if (value < minimum) {
            minimum = value;
        } else if (value > maximum) {
            maximum = value;
        }
    }

    std::vector<bool> present;
    int count = 0;
    bool integer = true;
    double minimum = 0.0;
    double maximum = 0.0;
};

// A numeric column's cells as a category. Its distinct texts are counted under the
// system's text equality without writing out the text of every number: a number's text is
// one of the shortest forms of its value, so distinct (form, value) pairs are distinct
// texts; a text cell that equals such a form but for the letter case of its "e" counts as
// that number. The same pass makes its view of the observations: each distinct text cell
// and each distinct number (in its written form) takes one code, in order of first
// appearance. Missing-value markers are missing in both.
class NumberGroup {
public:
    NumberGroup(const CellColumn& cells, int observations)
        : cells_(cells), codeOfText_(At(cells.Texts()) + 1, unmet)
    {
        // Room for every observation's code at once, as the view will hold them, without
        // touching it: a column of too many distinct texts stops early and fills little
        // of it. Grown by doubling instead, the codes of a long column would take up to
        // twice the view's size, and more while they are copied.
        codes_.reserve(At(observations) + 1);
        codes_.push_back(0);
    }

    // Adds the number cell of the next row; true when the number is new to the column.
    bool AddNumber(int row, CellColumn::Kind kind, double value, std::uint64_t hash)
    {
        bool isNew = false;
        std::uint32_t& code = numbers_.Insert(kind, value, hash, isNew);
        // A number first met as a text with a capital "E" has no code of its own yet.
        if (code == unmet) code = NewCode(row);
        codes_.push_back(code);
        return isNew;
    }
    // Adds the empty or text cell of the next row; true when it is not missing.
    bool AddOther(int row, CellColumn::Kind kind)
    {
        std::uint32_t code = 0;
        if (kind == CellColumn::Kind::Text) {
            std::uint32_t& known = codeOfText_[At(cells_.Code(row))];
            if (known == unmet) known = CodeOfNewText(row);
            if (known != marker) code = known;
        }
        codes_.push_back(code);
        return code != 0;
    }
    // Where adding a number of this hash will first look.
    const void* PlaceOf(std::uint64_t hash) const { return numbers_.Place(hash); }
    // Room for this many distinct numbers before their table grows again.
    void ReserveNumbers(std::size_t count)
    {
        numbers_.Reserve(count);
        firstRow_.reserve(count + 1);
    }
    // The distinct texts so far under the system's text equality.
    int Distinct() const { return static_cast<int>(numbers_.Size()) + words_.Size(); }
    // The view of the observations, those beyond the rows added empty.
    CategoricalColumn View(int observations) &&
    {
        codes_.resize(At(observations) + 1, 0);
        auto texts = std::make_shared<std::vector<QString>>();
        texts->reserve(firstRow_.size());
        texts->emplace_back();
        for (std::size_t code = 1; code < firstRow_.size(); ++code) texts->push_back(cells_.Text(firstRow_[code]));
        // Numbers alone are texts no two of which are equal: distinct written forms with
        // no capital letter.
        return CategoricalColumn::Shared(std::make_shared<std::vector<std::uint32_t>>(std::move(codes_)), std::move(texts),
                                         numbersOnly_);
    }

private:
    static constexpr std::uint32_t unmet = 0;
    static constexpr std::uint32_t marker = std::numeric_limits<std::uint32_t>::max();

    std::uint32_t NewCode(int row)
    {
        firstRow_.push_back(row);
        return static_cast<std::uint32_t>(firstRow_.size() - 1);
    }

    // The code of a text met for the first time; a marker for a missing-value marker.
    std::uint32_t CodeOfNewText(int row)
    {
        const QString& text = cells_.TextOfCode(cells_.Code(row));
        if (CellNumbers::IsMissingMarker(text)) return marker;
        numbersOnly_ = false;
        if (!CountedAsNumber(text)) words_.Insert(text);
        return NewCode(row);
    }

    // Whether the text is a number's written form but for the case of its "e", counted
    // as that number (with no code until a cell of that form is met).
    bool CountedAsNumber(const QString& text)
    {
        if (!text.contains(u'E')) return false;
        folded_ = text;
        folded_.replace(u'E', u'e');
        double value = 0.0;
        const CellColumn::Kind kind = CellColumn::KindOfText(folded_, value);
        if (kind == CellColumn::Kind::Text) return false;
        bool isNew = false;
        numbers_.Insert(kind, value, isNew);
        return true;
    }

    const CellColumn& cells_;
    std::vector<std::uint32_t> codeOfText_;     // by text code: unmet, marker or its code
    NumberCodes numbers_;                       // the distinct numbers, written or folded, with their codes
    TextIndex words_;                           // the distinct texts that are no number
    std::vector<std::uint32_t> codes_;          // by row from index 1: its code, the view's
    std::vector<int> firstRow_{0};              // by code: the row of its first cell
    bool numbersOnly_ = true;
    QString folded_;
};

// The categorical view of a numeric column and the count of its non-empty texts.
struct GroupView {
    CategoricalColumn texts;
    int values = 0;
};

// A numeric column judged: its view when it also serves as categorical, and the facts of
// the number cells among the rows read.
struct Judgement {
    std::optional<GroupView> group;
    ValueFacts facts;
    int rowsRead = 0; // rows 0 .. rowsRead - 1
};

// The view of a numeric column whose distinct texts under the system's text equality number
// at most 0.2 x the observations; none once they are more, or when the steps stop it. The
// facts of its number cells are gathered on the way, up to the row where it stops.
Judgement NumericGroup(const CellColumn& cells, int observations, Parallel::PieceSteps* steps, bool anyCount = false)
{
    const double bound = anyCount ? std::numeric_limits<double>::infinity()
                                  : DataModel::GroupShare * static_cast<double>(observations);
    const int rows = std::min(observations, cells.Size());
    Judgement judgement{std::nullopt, ValueFacts(observations), 0};
    ValueFacts& facts = judgement.facts;
    NumberGroup group(cells, observations);
    // The number of each row from index 1, there once any cell is a number.
    const std::shared_ptr<std::vector<double>> numbers = cells.Numbers();
    const double* const numberOf = numbers ? numbers->data() : nullptr;
    // A column whose first values are all distinct numbers most likely passes the bound:
    // its numbers are given room for the bound at once rather than grown through every
    // size on the way. (Only the speed depends on it.)
    constexpr int distinctRun = 4096;
    // A table of many numbers is larger than the cache: the place of each row's number is
    // sent for this many rows ahead.
    constexpr int ahead = 16;
    // The hash of each row's number (0 for another cell), from its row on to ahead rows later.
    std::array<std::uint64_t, ahead> hashes{};
    const auto hashOf = [&](int r) {
        const CellColumn::Kind kind = cells.KindAt(r);
        return kind == CellColumn::Kind::Fixed || kind == CellColumn::Kind::Scientific
                   ? NumberCodes::HashOf(kind, numberOf[r + 1]) : std::uint64_t{0};
    };
    for (int r = 0; r < std::min(ahead, rows); ++r) hashes[At(r)] = hashOf(r);
    int values = 0;
    // The rows go by in blocks, the steps told between them.
    for (int start = 0; start < rows; start += block) {
        if (steps && !steps->At(start)) return judgement;
        const int end = std::min(rows - start, block) + start;
        for (int r = start; r < end; ++r) {
            std::uint64_t& ring = hashes[static_cast<std::size_t>(r) % ahead];
            const std::uint64_t hash = ring;
            if (r + ahead < rows) {
                ring = hashOf(r + ahead);
                __builtin_prefetch(group.PlaceOf(ring));
            }
            const CellColumn::Kind kind = cells.KindAt(r);
            // The distinct texts are looked at only when they may have grown.
            bool grown = true;
            if (kind == CellColumn::Kind::Fixed || kind == CellColumn::Kind::Scientific) {
                const double value = numberOf[r + 1];
                grown = group.AddNumber(r, kind, value, hash);
                if (facts.integer && !IsIntegerNumber(cells, r, kind, value)) facts.integer = false;
                facts.Add(r + 1, value);
            } else if (!group.AddOther(r, kind)) {
                continue;
            }
            ++values;
            if (!grown) continue;
            const int distinct = group.Distinct();
            if (static_cast<double>(distinct) > bound) {
                judgement.rowsRead = r + 1;
                return judgement;
            }
            if (distinct == distinctRun && values == distinctRun) group.ReserveNumbers(static_cast<std::size_t>(bound) + 1);
        }
    }
    judgement.rowsRead = rows;
    judgement.group = GroupView{std::move(group).View(observations), values};
    return judgement;
}


// What a numeric column's values need of each of its distinct texts, worked out once per
// text rather than once per cell.
struct TextFacts {
    std::optional<double> number; // the number the text begins with
    bool point = false;           // the text holds a "."
};

std::vector<TextFacts> FactsOfTexts(const CellColumn& cells, Parallel::PieceSteps& steps)
{
    std::vector<TextFacts> facts(At(cells.Texts()) + 1);
    for (int code = 1; code <= cells.Texts(); ++code) {
        if (!steps.At(code)) break;
        const QString& text = cells.TextOfCode(code);
        facts[At(code)] = {CellNumbers::LeadingNumber(text), text.contains(u'.')};
    }
    return facts;
}

// Gathers into the facts the values of a numeric column's rows that its judging left
// (judgedRows of them read, their number cells counted): the number cells after those
// rows and every text cell that begins with a number; a cell beyond the sheet reads as
// empty. Values not shared with the sheet are written into the column. False when the
// steps stop it.
bool FillValues(const CellColumn& cells, int observations, int judgedRows, const std::vector<TextFacts>& textFacts,
                NumberColumn* unshared, ValueFacts& facts, Parallel::PieceSteps& steps)
{
    const int rows = std::min(observations, cells.Size());
    // Rows read by the judging have nothing left to give when their values are shared and
    // no cell is a text.
    const int firstLeft = !unshared && cells.Texts() == 0 ? judgedRows + 1 : 1;
    // The rows go by in blocks, the steps told between them.
    for (int start = 1; start <= rows; start += block) {
        if (!steps.At(start - 1)) return false;
        const int end = std::min(rows - start, block - 1) + start;
        for (int j = std::max(start, firstLeft); j <= end; ++j) {
            // A cell that does not begin with a number (a marker such as "NA" or "?", or a
            // word) is missing.
            double value = 0.0;
            switch (const CellColumn::Kind kind = cells.KindAt(j - 1)) {
            case CellColumn::Kind::Empty: continue;
            case CellColumn::Kind::Fixed:
            case CellColumn::Kind::Scientific:
                value = cells.Value(j - 1);
                if (unshared) (*unshared)[At(j)] = value;
                if (j <= judgedRows) continue;
                if (facts.integer && !IsIntegerNumber(cells, j - 1, kind, value)) facts.integer = false;
                break;
            case CellColumn::Kind::Text: {
                const TextFacts& text = textFacts[At(cells.Code(j - 1))];
                if (!text.number) continue;
                value = *text.number;
                if (text.point) facts.integer = false;
                if (unshared) (*unshared)[At(j)] = value;
            }
            }
            facts.Add(j, value);
        }
    }
    return true;
}

// Makes a categorical column's view of the observations from its cells (a cell beyond the
// sheet reads as empty) and returns the count of its non-empty texts. Each of the cells'
// distinct texts, and each distinct number in its written form, takes one code, in order
// of first appearance. Stopped by its steps, it leaves the view partly made. (A numeric
// column's view is made while it is judged, NumericGroup.)
int CategoricalTexts(const CellColumn& cells, int observations, CategoricalColumn& texts, Parallel::PieceSteps& steps)
{
    const int rows = std::min(observations, cells.Size());
    // A column of texts alone, one cell per observation, is its own categorical view: its
    // codes and texts are shared rather than written a second time.
    if (cells.Codes() && cells.Size() == observations) {
        int values = 0;
        bool textsOnly = true;
        // The rows go by in blocks, the steps told between them.
        for (int start = 0; start < rows && textsOnly; start += block) {
            if (!steps.At(start)) return values;
            const int end = std::min(rows - start, block) + start;
            int numbers = 0;
            for (int r = start; r < end; ++r) {
                const CellColumn::Kind kind = cells.KindAt(r);
                numbers += kind == CellColumn::Kind::Fixed || kind == CellColumn::Kind::Scientific ? 1 : 0;
                values += kind == CellColumn::Kind::Text ? 1 : 0;
            }
            textsOnly = numbers == 0;
        }
        if (textsOnly) {
            texts = CategoricalColumn::Shared(cells.Codes(), cells.TextList(), cells.TextsUnequal());
            return values;
        }
    }
    texts = CategoricalColumn(At(observations) + 1);
    constexpr std::uint32_t unseen = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> codeOfText(At(cells.Texts()) + 1, unseen);
    texts.ReserveTexts(static_cast<std::size_t>(cells.Texts()));
    // A number's text is written out once, for its first cell.
    NumberCodes numbers;
    int values = 0;
    for (int j = 1; j <= rows; ++j) {
        if (!steps.At(j - 1)) return values;
        const CellColumn::Kind kind = cells.KindAt(j - 1);
        std::uint32_t code = 0;
        if (kind == CellColumn::Kind::Empty) continue;
        if (kind == CellColumn::Kind::Text) {
            const int text = cells.Code(j - 1);
            std::uint32_t& known = codeOfText[At(text)];
            if (known == unseen) known = texts.AddText(cells.TextOfCode(text));
            code = known;
        } else {
            bool isNew = false;
            std::uint32_t& known = numbers.Insert(kind, cells.Value(j - 1), isNew);
            if (isNew) known = texts.AddText(cells.Text(j - 1));
            code = known;
        }
        texts.SetCode(At(j), code);
        ++values;
    }
    return values;
}

// The column of each of `count` variables, from the variable of each column (0 for none).
std::vector<int> ColumnsOfVariables(const std::vector<int>& variableOfColumn, int count)
{
    std::vector<int> columns(At(count) + 1, 0);
    for (int c = 1; c <= UBound(variableOfColumn); ++c)
        if (const int k = variableOfColumn[At(c)]; k >= 1 && k <= count) columns[At(k)] = c;
    return columns;
}

} // namespace

bool DataModel::Build(const Parallel::Report& progress)
{
    // The bar's share of the classification (two passes over every column) beside the
    // levels (about two over every categorical one): a division by the passes, not timed.
    constexpr double classifying = 0.6;
    if (!ClassifyColumns(Parallel::Part(progress, 0.0, classifying))) return false;
    SliceAll();
    return GetGroups(Parallel::Part(progress, classifying, 1.0));
}

bool DataModel::ClassifyColumns(const Parallel::Report& progress) { return ClassifyColumns({}, progress); }

DataModel::ColumnKind DataModel::KindOfColumn(int c) const
{
    if (NumericOfColumn(c) < 1) return ColumnKind::Categorical;
    return CategoricalOfColumn(c) > 0 ? ColumnKind::NumericGroup : ColumnKind::Numeric;
}

bool DataModel::ClassifyColumns(const std::vector<ColumnKind>& kinds, const Parallel::Report& progress)
{
    return Classify(kinds, {}, progress);
}

void DataModel::ClassifyChanged(const std::vector<int>& changed, const std::vector<ColumnKind>& kinds)
{
    const int columns = f_Sheet->ColumnCount();
    std::vector<char> kept(At(columns) + 1, 0);
    if (f_Observations == classifiedObservations_) {
        for (int c = 1; c <= std::min(columns, UBound(f_Variable)); ++c) {
            if (std::find(changed.begin(), changed.end(), c) != changed.end()) continue;
            // A kind given is kept as it is; one judged hangs first on the first cell that
            // names a kind, which a sort may have changed (cheap to look at), then on the
            // count of distinct texts, which only the cells or a kind given last time change.
            const ColumnKind kind = KindOfColumn(c);
            const bool givenBefore = c <= UBound(kindGiven_) && kindGiven_[At(c)];
            kept[At(c)] = c <= UBound(kinds) ? kinds[At(c)] == kind
                                             : !givenBefore && (kind == ColumnKind::Categorical) == IsCategoricalVariable(c - 1);
        }
    }
    Classify(kinds, kept, {});
}

namespace {

// What the columns kept by a classification take over from the one before: the model's
// arrays as they stood, moved out before the new ones are made.
struct Classified {
    std::vector<int> categoricalOfColumn;
    std::vector<int> numericOfColumn;
    std::vector<CategoricalColumn> categorical;
    std::vector<NumberColumn> continuous;
    std::vector<std::vector<bool>> present;
    std::vector<bool> integerValued;
    std::vector<double> range;
    std::vector<int> values;
    std::vector<bool> treatAsCategorical;
    std::vector<bool> treatAsContinuous;
    std::vector<char> kindGiven;

    // Entry i of a by-variable or by-column array, as read from a list that may be shorter.
    template <class T>
    static T Of(const std::vector<T>& list, int i)
    {
        return i >= 1 && i <= UBound(list) ? list[At(i)] : T();
    }
};

} // namespace

bool DataModel::Classify(const std::vector<ColumnKind>& kinds, const std::vector<char>& kept, const Parallel::Report& progress)
{
    const int columns = f_Sheet->ColumnCount();
    const auto keeps = [&](int c) { return c <= UBound(kept) && kept[At(c)]; };
    const bool keeping = std::any_of(kept.begin(), kept.end(), [](char k) { return k != 0; });
    Classified before;
    if (keeping)
        before = {std::move(categoricalOfColumn_), std::move(numericOfColumn_), std::move(f_Categorical),
                  std::move(f_Continuous), std::move(f_Present), std::move(f_IntegerValued), std::move(f_ContinuousRange),
                  std::move(f_Values), std::move(f_TreatAsCategorical), std::move(f_TreatAsContinuous), std::move(kindGiven_)};
    f_Variable.assign(1, QString());
    f_ContinuousVariable.assign(1, QString());
    f_CategoricalVariable.assign(1, QString());
    f_PossiblyContinuous.assign(1, false);
    f_TreatAsCategorical.assign(1, false);
    f_TreatAsContinuous.assign(1, false);
    // Each column's kind is decided here, by position, so that columns sharing a heading
    // keep their own kinds and arrays.
    std::vector<int> categoricalIndex(At(columns) + 1, 0);
    std::vector<int> numericIndex(At(columns) + 1, 0);
    // A column's kind depends on its cells alone, so the columns are judged side by side.
    enum class Judged : char { Categorical, Numeric, NumericGroup };
    std::vector<Judged> judged(At(columns) + 1, Judged::Categorical);
    const bool parallel = WorthThreads(columns);
    // Judging a column reads its cells up to once, filling it once or twice: about a third
    // of the time to the judging.
    constexpr double judging = 0.35;
    const std::int64_t columnSteps = f_Observations;
    // A numeric column keeps what its judging found: the view made when it also serves as
    // categorical, and the facts of the number cells it read.
    std::vector<Judgement> judgements(At(columns) + 1);
    Parallel::Steps judgingSteps(columns * columnSteps, Parallel::Part(progress, 0.0, judging));
    Parallel::ForEach(columns, [&](int i) {
        Parallel::PieceSteps steps(&judgingSteps, columnSteps);
        if (keeps(i + 1)) {
            const bool numeric = Classified::Of(before.numericOfColumn, i + 1) > 0;
            const bool categorical = Classified::Of(before.categoricalOfColumn, i + 1) > 0;
            judged[At(i + 1)] = !numeric ? Judged::Categorical : categorical ? Judged::NumericGroup : Judged::Numeric;
            return;
        }
        const std::optional<ColumnKind> kept =
            i + 1 <= UBound(kinds) ? std::optional<ColumnKind>(kinds[At(i + 1)]) : std::nullopt;
        if (kept ? *kept == ColumnKind::Categorical : IsCategoricalVariable(i, &steps)) return;
        Judgement& judgement = judgements[At(i + 1)];
        judgement = NumericGroup(f_Sheet->Column(i), f_Observations, &steps, kept == ColumnKind::NumericGroup);
        if (kept == ColumnKind::Numeric) judgement.group.reset();
        judged[At(i + 1)] = judgement.group ? Judged::NumericGroup : Judged::Numeric;
    }, parallel, &judgingSteps);
    if (judgingSteps.Stopped()) return false;
    for (int c = 1; c <= columns; ++c) {
        const QString& heading = f_Sheet->Heading(c - 1);
        f_Variable.push_back(heading);
        // A column kept keeps the types chosen for it; one judged takes its kind's own.
        const int keptCategorical = keeps(c) ? Classified::Of(before.categoricalOfColumn, c) : 0;
        const int keptNumeric = keeps(c) ? Classified::Of(before.numericOfColumn, c) : 0;
        if (judged[At(c)] == Judged::Categorical) {
            f_CategoricalVariable.push_back(heading);
            f_PossiblyContinuous.push_back(false);
            f_TreatAsCategorical.push_back(keptCategorical > 0 ? Classified::Of(before.treatAsCategorical, keptCategorical) : true);
            categoricalIndex[At(c)] = UBound(f_CategoricalVariable);
        } else {
            f_ContinuousVariable.push_back(heading);
            f_TreatAsContinuous.push_back(keptNumeric > 0 ? Classified::Of(before.treatAsContinuous, keptNumeric) : true);
            numericIndex[At(c)] = UBound(f_ContinuousVariable);
            if (judged[At(c)] == Judged::NumericGroup) {
                f_CategoricalVariable.push_back(heading);
                f_PossiblyContinuous.push_back(true);
                f_TreatAsCategorical.push_back(keptCategorical > 0 && Classified::Of(before.treatAsCategorical, keptCategorical));
                categoricalIndex[At(c)] = UBound(f_CategoricalVariable);
            }
        }
    }
    const int categoricals = UBound(f_CategoricalVariable);
    const int numerics = UBound(f_ContinuousVariable);
    // Each variable's view is made by the column that fills it, so that no two columns
    // running side by side share one array.
    f_Categorical.assign(At(categoricals) + 1, CategoricalColumn());
    f_Continuous.assign(At(numerics) + 1, NumberColumn());
    Resize2D(f_Present, numerics, f_Observations, false);
    f_IntegerValued.assign(At(numerics) + 1, false);
    f_ContinuousRange.assign(At(numerics) + 1, 0.0);
    f_Values.assign(At(columns) + 1, 0);
    f_ColumnID.assign(At(columns) + 1, 0);

    // Observations counts the rows as SetObservations last saw them; a cell beyond the
    // sheet reads as empty. The columns are filled side by side, each writing only its
    // own entries: the flags of integer values wait in an array of their own, since
    // neighbouring flags of a std::vector<bool> share a word.
    std::vector<char> integerValued(At(numerics) + 1, 0);
    Parallel::Steps fillingSteps(columns * columnSteps, Parallel::Part(progress, judging, 1.0));
    Parallel::ForEach(columns, [&](int i) {
        const int c = i + 1;
        const CellColumn& cells = f_Sheet->Column(c - 1);
        Parallel::PieceSteps steps(&fillingSteps, columnSteps);
        if (keeps(c)) {
            // Its arrays move to its variables' new places, each column writing only its own.
            if (const int a = categoricalIndex[At(c)]; a > 0)
                f_Categorical[At(a)] = std::move(before.categorical[At(before.categoricalOfColumn[At(c)])]);
            if (const int b = numericIndex[At(c)]; b > 0) {
                const int old = before.numericOfColumn[At(c)];
                f_Continuous[At(b)] = std::move(before.continuous[At(old)]);
                f_Present[At(b)] = std::move(before.present[At(old)]);
                integerValued[At(b)] = Classified::Of(before.integerValued, old) ? 1 : 0;
                f_ContinuousRange[At(b)] = Classified::Of(before.range, old);
            }
            f_Values[At(c)] = Classified::Of(before.values, c);
            return;
        }
        // Only a numeric column reads its texts' numbers: a categorical one of many
        // distinct texts (an identifier) is spared a pass over them.
        const std::vector<TextFacts> textFacts =
            numericIndex[At(c)] > 0 ? FactsOfTexts(cells, steps) : std::vector<TextFacts>();
        if (const int a = categoricalIndex[At(c)]; a > 0) {
            if (numericIndex[At(c)] > 0) {
                GroupView& group = *judgements[At(c)].group;
                f_Categorical[At(a)] = std::move(group.texts);
                f_Values[At(c)] += group.values;
            } else {
                f_Values[At(c)] += CategoricalTexts(cells, f_Observations, f_Categorical[At(a)], steps);
            }
        }
        if (const int b = numericIndex[At(c)]; b > 0) {
            // The judging gathered the facts of the number cells of the rows it read; the
            // rest are gathered here.
            ValueFacts facts = std::move(judgements[At(c)].facts);
            // The sheet's numbers are the variable's values when they cover the
            // observations (every row's number, 0 where a cell holds none): shared, not
            // copied. Otherwise the values are written into a column of their own.
            std::shared_ptr<std::vector<double>> numbers = cells.Numbers();
            const bool shared = numbers && numbers->size() == At(f_Observations) + 1;
            f_Continuous[At(b)] = shared ? NumberColumn::Shared(std::move(numbers)) : NumberColumn(At(f_Observations) + 1, 0.0);
            if (!FillValues(cells, f_Observations, judgements[At(c)].rowsRead, textFacts, shared ? nullptr : &f_Continuous[At(b)],
                            facts, steps))
                return;
            f_Values[At(c)] += facts.count;
            integerValued[At(b)] = facts.integer ? 1 : 0;
            f_ContinuousRange[At(b)] = facts.maximum - facts.minimum;
            f_Present[At(b)] = std::move(facts.present);
        }
    }, parallel, &fillingSteps);
    if (fillingSteps.Stopped()) return false;
    for (int b = 1; b <= numerics; ++b) f_IntegerValued[At(b)] = integerValued[At(b)] != 0;
    columnOfCategorical_ = ColumnsOfVariables(categoricalIndex, UBound(f_CategoricalVariable));
    columnOfNumeric_ = ColumnsOfVariables(numericIndex, UBound(f_ContinuousVariable));
    // A kept categorical variable keeps its levels and what they were counted from, at its
    // new index; the others are counted by GetGroups.
    if (keeping) {
        std::vector<QStringVector> group(At(categoricals) + 1);
        std::vector<int> groups(At(categoricals) + 1, 0);
        std::vector<CodeColumn> code(At(categoricals) + 1);
        std::vector<LevelSource> sources(At(categoricals) + 1);
        for (int c = 1; c <= columns; ++c) {
            const int a = categoricalIndex[At(c)];
            const int old = keeps(c) ? Classified::Of(before.categoricalOfColumn, c) : 0;
            if (a < 1 || old < 1 || old > UBound(f_Group) || old > UBound(f_Groups) || old > UBound(f_Code)) continue;
            group[At(a)] = std::move(f_Group[At(old)]);
            groups[At(a)] = f_Groups[At(old)];
            code[At(a)] = std::move(f_Code[At(old)]);
            if (old <= UBound(levelSources_)) sources[At(a)] = std::move(levelSources_[At(old)]);
        }
        f_Group = std::move(group);
        f_Groups = std::move(groups);
        f_Code = std::move(code);
        levelSources_ = std::move(sources);
    }
    kindGiven_.assign(At(columns) + 1, 0);
    for (int c = 1; c <= columns; ++c)
        kindGiven_[At(c)] = keeps(c) ? Classified::Of(before.kindGiven, c) : c <= UBound(kinds) ? 1 : 0;
    classifiedObservations_ = f_Observations;
    categoricalOfColumn_ = std::move(categoricalIndex);
    numericOfColumn_ = std::move(numericIndex);
    return true;
}

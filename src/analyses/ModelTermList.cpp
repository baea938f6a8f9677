#include "analyses/ModelTermList.h"

#include "document/ColumnMove.h"

#include "model/CellNumbers.h"
#include "model/DataModel.h"
#include "model/Extraction.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/Parallel.h"
#include "numerics/StringRoutines.h"

#include <algorithm>
#include <cmath>

using Arrays::At;

namespace {

QString FromStd(const std::string& s) { return QString::fromStdString(s); }

// The decimals of a mean: 3 - ceiling(ln(2 s / sqrt(n)) / ln 10); 3 where that has no value.
int MeanDecimals(double s, double n)
{
    if (n < 2 || !(s > 0) || !std::isfinite(s)) return 3;
    const double exponent = std::ceil(std::log(2 * s / std::sqrt(n)) / std::log(10.0));
    // The mask takes 0 below 1 and 5 above 5 decimals, so the clamp changes no text.
    return static_cast<int>(std::clamp(3 - exponent, -1.0, 6.0));
}

QString IndicatorText(const TermFactor& factor) { return factor.Heading + u':' + factor.Level; }

// The number a typed X value stands for: its leading number, 0 without one.
double TypedNumber(const QString& text) { return CellNumbers::LeadingNumber(text).value_or(0.0); }

// A variable row's value: its mean as shown and as used.
struct RowMean {
    QString Text;
    double Number = 0;
};

// The mean of numeric variable v over its present values inside the slice, read in place
// rather than extracted: the sums of Numerics::Mean and StandardDeviation, over the same
// values in the same order, so the same to the last bit. With the data set's counts each
// value counts as its row's count of observations (a product by 1 is exact, so without
// them the sums are the plain ones), so that the mean is the expanded table's.
RowMean MeanOfVariable(const DataModel& data, int v)
{
    double n = 0;
    double sum = 0;
    const auto value = [&](int r) { return data.Continuous()[At(v)][At(r)]; };
    const auto counted = [&](int r) { return data.CountOf(r) > 0; };
    Extraction::Walk(data, {v}, true, counted, [&](int r) {
        sum += data.CountOf(r) * value(r);
        n += data.CountOf(r);
    });
    if (n < 1) return {};
    const double mean = sum / n;
    double squares = 0;
    if (n >= 2)
        Extraction::Walk(data, {v}, true, counted, [&](int r) { squares += data.CountOf(r) * std::pow(value(r) - mean, 2); });
    return {MeanText(mean, n >= 2 ? std::sqrt(squares / (n - 1)) : 0.0, n), mean};
}

// The row value of every numeric column but the response's, by column (from 1). The
// columns are read side by side on the cores when the data are many: each sum stays in its
// own order.
std::vector<RowMean> NumericRowMeans(const DataModel& data, int responseColumn)
{
    std::vector<RowMean> means(data.Variable().size());
    std::vector<std::pair<int, int>> numeric; // column, variable
    for (int c = 1; c <= UBound(data.Variable()); ++c)
        if (c != responseColumn && !data.IsCategoricalColumn(c))
            if (const int v = data.NumericOfColumn(c); v != 0) numeric.emplace_back(c, v);
    constexpr double kParallelValues = 1e5;
    const bool parallel = numeric.size() > 1 && static_cast<double>(data.Observations()) * static_cast<double>(numeric.size()) >= kParallelValues;
    Parallel::ForEach(
        static_cast<int>(numeric.size()),
        [&](int i) { means[At(numeric[At(i)].first)] = MeanOfVariable(data, numeric[At(i)].second); }, parallel);
    return means;
}


} // namespace

QString IdentifierSentence(const QString& name)
{
    return QStringLiteral("%1 is an identifier.").arg(name);
}

QString MeanText(const std::vector<double>& values)
{
    const int n = UBound(values);
    if (n < 1) return {};
    return MeanText(Numerics::Mean(values), n >= 2 ? Numerics::StandardDeviation(values) : 0.0, n);
}

QString MeanText(double mean, double s, double n)
{
    if (n < 1) return {};
    return FromStd(StringRoutines::Format(mean, Numerics::FormatString(MeanDecimals(s, n))));
}

void ModelTermList::Build(const DataModel& data, int responseColumn)
{
    references_.clear();
    absent_.clear();
    gone_.clear();
    BuildRows(data, responseColumn);
}

void ModelTermList::BuildRows(const DataModel& data, int responseColumn)
{
    rows_.clear();
    leftOut_.clear();
    rows_.push_back({QStringLiteral("Constant"), TermKind::Constant, {}, {}, QStringLiteral("1"), 1.0});
    const std::vector<RowMean> means = NumericRowMeans(data, responseColumn);
    for (int c = 1; c <= UBound(data.Variable()); ++c) {
        if (c == responseColumn) continue;
        const QString& name = data.Variable()[At(c)];
        if (data.IsCategoricalColumn(c)) {
            const int k = data.CategoricalOfColumn(c);
            const int levels = k >= 1 && k <= UBound(data.Groups()) && k <= UBound(data.Group()) ? data.Groups()[At(k)] : 0;
            // An identifier (a row name, a case number) names observations, as the grouping
            // popups and the menus' reasons treat it: an indicator per row would fit every
            // observation exactly and tell nothing. Judged on the rows the fit takes, so that
            // a slice or empty cells do not bring its indicators back.
            if (data.NamesSlicedObservations(k)) {
                leftOut_.push_back(IdentifierSentence(name));
                continue;
            }
            if (levels > MostIndicatorLevels) {
                leftOut_.push_back(QStringLiteral("Too many levels of %1 to list an indicator each: %2 (at most %3).")
                                       .arg(name)
                                       .arg(levels)
                                       .arg(MostIndicatorLevels));
                continue;
            }
            // The reference level: the one the user exchanged to while it is a level, else the last.
            int reference = levels;
            for (const auto& [column, label] : references_)
                for (int j = 1; column == c && j <= levels; ++j)
                    if (Text::Equals(data.Group()[At(k)].Name[At(j)], label)) reference = j;
            for (int j = 1; j <= levels; ++j) {
                if (j == reference) continue;
                const TermFactor factor{c, name, true, data.Group()[At(k)].Name[At(j)]};
                const int r = Count();
                rows_.push_back({IndicatorText(factor), TermKind::Indicator, {factor}, {r}, QStringLiteral("0"), 0.0});
            }
        } else if (data.NumericOfColumn(c) != 0) {
            const int r = Count();
            const RowMean& mean = means[At(c)];
            rows_.push_back({name, TermKind::Variable, {{c, name, false, {}}}, {r}, mean.Text, mean.Number});
        }
    }
}

namespace {

// The same factor: the same column, taken the same way, and for an indicator the same level.
bool SameFactor(const TermFactor& a, const TermFactor& b)
{
    return a.Column == b.Column && a.Categorical == b.Categorical && (!a.Categorical || Text::Equals(a.Level, b.Level));
}

bool IsSingle(const ModelTermRow& row) { return row.Kind == TermKind::Variable || row.Kind == TermKind::Indicator; }

} // namespace

std::vector<QString> ModelTermList::Follow(const DataModel& data, int responseColumn)
{
    // The rows before, and after them the ticked rows an earlier change took out.
    std::vector<ModelTermRow> before = std::move(rows_);
    for (ModelTermRow& row : absent_) before.push_back(std::move(row));
    absent_.clear();
    BuildRows(data, responseColumn);
    if (!before.empty() && !rows_.empty()) rows_.front().Ticked = before.front().Ticked;

    // Whether every single-factor row of a column was ticked, and whether it had any.
    const auto everyTicked = [&](int column) {
        bool any = false, every = true;
        for (const ModelTermRow& row : before)
            if (IsSingle(row) && row.Factors.front().Column == column) {
                any = true;
                every = every && row.Ticked;
            }
        return any && every;
    };
    const auto findNow = [&](const TermFactor& factor) {
        for (int r = 1; r < Count(); ++r)
            if (IsSingle(Row(r)) && SameFactor(Row(r).Factors.front(), factor)) return r;
        return -1;
    };
    std::vector<char> matched(before.size(), 0);
    for (ModelTermRow& row : rows_) {
        if (!IsSingle(row)) continue;
        const auto old = std::find_if(before.begin(), before.end(), [&](const ModelTermRow& was) {
            return IsSingle(was) && SameFactor(was.Factors.front(), row.Factors.front());
        });
        if (old == before.end()) {
            row.Ticked = everyTicked(row.Factors.front().Column);
            continue;
        }
        matched[At(static_cast<int>(old - before.begin()))] = 1;
        row.Ticked = old->Ticked;
        if (old->Typed) {
            row.Value = old->Value;
            row.Number = old->Number;
            row.Typed = true;
        }
    }
    // A ticked row is kept when its own row is listed, or, for a variable or an indicator,
    // when its column's rows are ticked in its place.
    std::vector<QString> lost;
    const auto columnTicked = [&](int column) {
        return std::any_of(rows_.begin(), rows_.end(), [&](const ModelTermRow& row) {
            return IsSingle(row) && row.Ticked && row.Factors.front().Column == column;
        });
    };
    for (std::size_t i = 1; i < before.size(); ++i) {
        const ModelTermRow& was = before[i];
        if (IsSingle(was)) {
            if (!was.Ticked || matched[i]) continue;
            absent_.push_back(was);
            if (!columnTicked(was.Factors.front().Column)) lost.push_back(was.Text);
            continue;
        }
        // A composed row: its parts found again among the rows now.
        ModelTermRow product{was.Text, TermKind::Composed, {}, {}, {}, 0.0};
        bool whole = true;
        for (const TermFactor& factor : was.Factors) {
            const int r = findNow(factor);
            whole = whole && r >= 1;
            if (r < 1) break;
            product.Factors.push_back(Row(r).Factors.front());
            product.Parts.push_back(r);
        }
        if (whole && Append(std::move(product))) {
            rows_.back().Ticked = was.Ticked;
        } else if (was.Ticked && !whole) {
            absent_.push_back(was);
            lost.push_back(was.Text);
        }
    }
    UpdateComposedValues();
    return lost;
}

std::vector<QString> ModelTermList::Restore(const DataModel& data, int responseColumn, std::vector<ModelTermRow> rows,
                                           std::vector<std::pair<int, QString>> references)
{
    references_ = std::move(references);
    absent_.clear();
    gone_.clear();
    // The constant first; a variable or indicator row is one factor, named from it as the
    // list names it; a composed row multiplies two factors or more. Rows of another shape
    // are no choice.
    const bool constant = !rows.empty() && rows.front().Kind == TermKind::Constant && rows.front().Ticked;
    std::erase_if(rows, [](const ModelTermRow& row) {
        return row.Kind == TermKind::Constant || (IsSingle(row) && row.Factors.size() != 1) ||
               (row.Kind == TermKind::Composed && row.Factors.size() < 2);
    });
    for (ModelTermRow& row : rows) {
        if (IsSingle(row))
            row.Text =
                row.Kind == TermKind::Indicator ? IndicatorText(row.Factors.front()) : row.Factors.front().Heading;
        if (row.Typed) row.Number = TypedNumber(row.Value);
    }
    rows.insert(rows.begin(), {QStringLiteral("Constant"), TermKind::Constant, {}, {}, QStringLiteral("1"), 1.0});
    rows.front().Ticked = constant;
    rows_ = std::move(rows);
    return Follow(data, responseColumn);
}

int ModelTermList::Find(const QString& text) const
{
    for (int r = 0; r < Count(); ++r)
        if (Text::Equals(Row(r).Text, text)) return r;
    return -1;
}

std::vector<int> ModelTermList::Factors(const std::vector<int>& selected)
{
    std::vector<int> rows;
    for (int r : selected)
        if (r >= 1) rows.push_back(r);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

QString ModelTermList::AddCaption(int factors)
{
    if (factors == 1) return QStringLiteral("Add Square");
    if (factors == 2) return QStringLiteral("Add Interaction");
    return QStringLiteral("Add Term");
}

bool ModelTermList::Append(ModelTermRow row)
{
    // A term is the same term only when it multiplies the same factors: the texts of two
    // columns whose headings differ only in case are equal, and their squares are not.
    const std::vector<TermFactor> factors = ModelTerms::Sorted(row.Factors);
    const bool listed = std::any_of(rows_.begin(), rows_.end(), [&](const ModelTermRow& other) {
        return other.Kind != TermKind::Constant && other.Factors.size() == factors.size() &&
               ModelTerms::Sorted(other.Factors) == factors;
    });
    if (listed) return false;
    row.Kind = TermKind::Composed;
    row.Ticked = false;
    rows_.push_back(std::move(row));
    UpdateComposedValues();
    return true;
}

void ModelTermList::MoveColumns(const ColumnMove& move)
{
    const auto namesNone = [](const ModelTermRow& row) {
        return std::any_of(row.Factors.begin(), row.Factors.end(), [](const TermFactor& f) { return f.Column == 0; });
    };
    for (std::vector<ModelTermRow>* rows : {&rows_, &absent_})
        for (ModelTermRow& row : *rows) {
            const bool loses = !namesNone(row) && std::any_of(row.Factors.begin(), row.Factors.end(),
                                                              [&](const TermFactor& f) { return move.Of(f.Column) == 0; });
            // A row the user chose, by its tick or a value typed, waits for the Undo.
            if (loses && (row.Ticked || row.Typed)) gone_.emplace_back(move.Change, row);
            for (TermFactor& factor : row.Factors) factor.Column = move.Of(factor.Column);
        }
    if (!move.Restores) return;
    // The rows this change's going took out, back as they were: each in place of its row that
    // names no column, where the list still holds it, else among the rows kept aside.
    for (auto waiting = gone_.begin(); waiting != gone_.end();) {
        if (waiting->first != move.Change) {
            ++waiting;
            continue;
        }
        ModelTermRow& back = waiting->second;
        const auto same = [&](const ModelTermRow& row) { return row.Text == back.Text && namesNone(row); };
        if (const auto listed = std::find_if(rows_.begin(), rows_.end(), same); listed != rows_.end()) {
            listed->Factors = back.Factors;
            listed->Ticked = back.Ticked;
        } else {
            std::erase_if(absent_, same);
            absent_.push_back(std::move(back));
        }
        waiting = gone_.erase(waiting);
    }
}

bool ModelTermList::AddSquare(int a) { return a >= 1 && a < Count() && AddProduct(a, a); }

bool ModelTermList::AddProduct(int a, int b)
{
    if (a < 1 || b < 1 || a >= Count() || b >= Count()) return false;
    ModelTermRow product{a == b ? Row(a).Text + QStringLiteral("^2") : Row(a).Text + QStringLiteral(" * ") + Row(b).Text,
                         TermKind::Composed, Row(a).Factors, Row(a).Parts, {}, 0.0};
    product.Factors.insert(product.Factors.end(), Row(b).Factors.begin(), Row(b).Factors.end());
    product.Parts.insert(product.Parts.end(), Row(b).Parts.begin(), Row(b).Parts.end());
    return Append(std::move(product));
}

bool ModelTermList::Compose(const std::vector<int>& rows)
{
    if (rows.size() == 1) return AddSquare(rows[0]);
    if (rows.size() == 2) return AddProduct(rows[0], rows[1]);
    return false;
}

bool ModelTermList::SwapLevel(const DataModel& data, int r)
{
    if (r < 1 || r >= Count() || !Categorical(r)) return false;
    const TermFactor& factor = Row(r).Factors.front();
    // The variable as the data window holds it now; none when the column changed since.
    const auto found = ModelTerms::Resolve(data, factor);
    if (!found) return false;
    const int k = found->first;
    for (int level = 1; level <= data.Groups()[At(k)]; ++level) {
        const QString& label = data.Group()[At(k)].Name[At(level)];
        const bool named = std::any_of(rows_.begin(), rows_.end(), [&](const ModelTermRow& row) {
            return row.Kind == TermKind::Indicator && row.Factors.front().Column == factor.Column &&
                   Text::Equals(row.Factors.front().Level, label);
        });
        if (named) continue;
        ModelTermRow& row = rows_[At(r)];
        // The level the row named becomes the reference, kept so through a refresh.
        std::erase_if(references_, [&](const auto& kept) { return kept.first == factor.Column; });
        references_.emplace_back(factor.Column, row.Factors.front().Level);
        row.Factors.front().Level = label;
        row.Text = IndicatorText(row.Factors.front());
        return true;
    }
    return false;
}

void ModelTermList::SetTicked(int r, bool ticked)
{
    if (r >= 0 && r < Count()) rows_[At(r)].Ticked = ticked;
}

void ModelTermList::SetValue(int r, const QString& text)
{
    if (r < 0 || r >= Count()) return;
    ModelTermRow& row = rows_[At(r)];
    row.Value = text;
    row.Number = TypedNumber(text);
    row.Typed = true;
}

bool ModelTermList::ToggleIndicator(int r)
{
    if (r < 0 || r >= Count() || !Categorical(r)) return false;
    SetValue(r, Row(r).Number == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    return true;
}

void ModelTermList::UpdateComposedValues()
{
    for (ModelTermRow& row : rows_) {
        if (row.Kind != TermKind::Composed) continue;
        double product = 1.0;
        for (int part : row.Parts) product *= Row(part).Number;
        row.Number = product;
        row.Value = FromStd(StringRoutines::SigFigs(product, 4));
    }
}

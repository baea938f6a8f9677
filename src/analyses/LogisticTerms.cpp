/*
 * Builds and edits the list of candidate terms of a logistic model. Build lays down the constant
 * and the rows for single variables and levels; AddSquare and AddProduct then join the factors and
 * parts of existing rows into new ones at the end. Rows refer to each other by index through
 * Parts, so the order of rows has to stay as it is once made. A change of a row's value reaches
 * the composed rows when UpdateComposedValues is run.
 */
#include "analyses/LogisticTerms.h"

#include "data/CellNumbers.h"
#include "data/DataModel.h"
#include "data/Extraction.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/StringRoutines.h"

#include <algorithm>
#include <cmath>

using Arrays::At;

namespace Logistic {

namespace {

QString FromStd(const std::string& s) { return QString::fromStdString(s); }

// The decimals of a mean: 3 - ceiling(ln(2 s / sqrt(n)) / ln 10); 3 where that has no value.
int MeanDecimals(double s, int n)
{
    // Written as !(s > 0) so that a NaN is caught too, not only zero and negative values.
    if (n < 2 || !(s > 0) || !std::isfinite(s)) return 3;
    // For s = 10 and n = 25, 2 s / sqrt(n) is 4, its base-10 logarithm 0.602 rounds up to 1, and
    // the mean gets 3 - 1 = 2 decimals.
    const double exponent = std::ceil(std::log(2 * s / std::sqrt(static_cast<double>(n))) / std::log(10.0));
    // The mask takes 0 below 1 and 5 above 5 decimals, so the clamp changes no text.
    return static_cast<int>(std::clamp(3 - exponent, -1.0, 6.0));
}

} // namespace

QString MeanText(const std::vector<double>& values)
{
    const int n = UBound(values);
    if (n < 1) return {};
    const double mean = Numerics::Mean(values);
    const double s = n >= 2 ? Numerics::StandardDeviation(values) : 0.0;
    return FromStd(StringRoutines::Format(mean, Numerics::FormatString(MeanDecimals(s, n))));
}

void TermList::Build(const DataModel& data, const QString& response)
{
    rows_.clear();
    // The constant always takes row 0, which is why the methods that add or swap terms refuse rows
    // below 1.
    rows_.push_back({QStringLiteral("Constant"), RowKind::Constant, {}, {}, QStringLiteral("1"), 1.0});
    for (int v = 1; v <= UBound(data.Variable); ++v) {
        const QString& name = data.Variable[At(v)];
        if (Text::Equals(name, response)) continue;
        if (data.IsCategorical(name)) {
            const int k = data.CategoricalID(name);
            // An index outside Groups gives 0 levels, and the loop then adds no rows.
            const int levels = k >= 1 && k <= UBound(data.Groups) ? data.Groups[At(k)] : 0;
            // Stops one short, since the last level is the reference: a variable with three levels
            // gets two rows.
            for (int j = 1; j <= levels - 1; ++j) {
                const QString text = name + u':' + data.Group[At(k)].Name[At(j)];
                const int r = Count();
                rows_.push_back({text, RowKind::Indicator, {{text, true}}, {r}, QStringLiteral("0"), 0.0});
            }
        } else {
            const Extraction::Column column = Extraction::Numerical(data, data.ContinuousID(name), QString());
            // Taken before the push, so r is the index the new row is about to get and its Parts
            // points at itself.
            const int r = Count();
            const double mean = UBound(column.Values) >= 1 ? Numerics::Mean(column.Values) : 0.0;
            rows_.push_back({name, RowKind::Variable, {{name, false}}, {r}, MeanText(column.Values), mean});
        }
    }
}

int TermList::Find(const QString& text) const
{
    for (int r = 0; r < Count(); ++r)
        if (Text::Equals(Row(r).Text, text)) return r;
    return -1;
}

bool TermList::Append(TermRow row)
{
    // Rows are told apart by their text, so adding the same product twice is refused, while a * b
    // and b * a count as different rows.
    if (Find(row.Text) >= 0) return false;
    row.Kind = RowKind::Composed;
    rows_.push_back(std::move(row));
    // The new row arrives with value 0 and no text; this gives it the product of its parts.
    UpdateComposedValues();
    return true;
}

bool TermList::AddSquare(int a)
{
    if (a < 1 || a >= Count()) return false;
    TermRow square{Row(a).Text + QStringLiteral("^2"), RowKind::Composed, Row(a).Factors, Row(a).Parts, {}, 0.0};
    // Doubling the lists squares a row of any depth: the square of a product of two variables has
    // four factors and four parts.
    square.Factors.insert(square.Factors.end(), Row(a).Factors.begin(), Row(a).Factors.end());
    square.Parts.insert(square.Parts.end(), Row(a).Parts.begin(), Row(a).Parts.end());
    return Append(std::move(square));
}

bool TermList::AddProduct(int a, int b)
{
    if (a < 1 || b < 1 || a >= Count() || b >= Count()) return false;
    TermRow product{Row(a).Text + QStringLiteral(" * ") + Row(b).Text, RowKind::Composed, Row(a).Factors,
                    Row(a).Parts, {}, 0.0};
    product.Factors.insert(product.Factors.end(), Row(b).Factors.begin(), Row(b).Factors.end());
    product.Parts.insert(product.Parts.end(), Row(b).Parts.begin(), Row(b).Parts.end());
    return Append(std::move(product));
}

bool TermList::SwapLevel(const DataModel& data, int r)
{
    if (r < 1 || r >= Count() || !Categorical(r)) return false;
    const QString text = Row(r).Text;
    const QString name = text.section(u':', 0, 0);
    const int k = data.CategoricalID(name);
    if (k < 1 || k > UBound(data.Groups)) return false;
    std::vector<QString> levels;
    // Starts from every level and strikes out those that have an indicator row, row r's own
    // included. What is left is the current reference.
    for (int j = 1; j <= data.Groups[At(k)]; ++j) levels.push_back(data.Group[At(k)].Name[At(j)]);
    for (const TermRow& row : rows_) {
        if (row.Kind != RowKind::Indicator || !Text::Equals(row.Text.section(u':', 0, 0), name)) continue;
        const QString level = row.Text.section(u':', 1, 1);
        std::erase_if(levels, [&](const QString& label) { return Text::Equals(label, level); });
    }
    if (levels.empty()) return false;
    TermRow& row = rows_[static_cast<std::size_t>(r)];
    row.Text = name + u':' + levels.front();
    row.Factors = {{row.Text, true}};
    return true;
}

void TermList::SetValue(int r, const QString& text)
{
    if (r < 0 || r >= Count()) return;
    TermRow& row = rows_[static_cast<std::size_t>(r)];
    row.Value = text;
    // The rows composed from this one keep their old product until UpdateComposedValues runs.
    row.Number = CellNumbers::LeadingNumber(text).value_or(0.0);
}

void TermList::UpdateComposedValues()
{
    for (TermRow& row : rows_) {
        if (row.Kind != RowKind::Composed) continue;
        double product = 1.0;
        // Parts holds only variable and indicator rows, even for a product of products, so one
        // pass is enough whatever the order. A squared row whose variable stands at 3 gets 3 * 3 =
        // 9.
        for (int part : row.Parts) product *= Row(part).Number;
        row.Number = product;
        row.Value = FromStd(StringRoutines::SigFigs(product, 4));
    }
}

} // namespace Logistic

#include "analyses/ModelTermList.h"

#include "data/DataModel.h"
#include "data/Extraction.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"

#include <algorithm>

using Arrays::At;

namespace Regression {

namespace {

QString LevelLabel(const DataModel& data, int id, int code) { return data.Group[At(id)].Name[At(code)]; }

} // namespace

void ModelTermList::Build(const DataModel& data, int response)
{
    Rows.clear();
    Rows.push_back({QStringLiteral("Constant"), {ModelFactor{}}, false, {}, 1.0, false});
    for (int c = 1; c <= UBound(data.Variable); ++c) {
        const int numeric = data.NumericOfColumn(c);
        if (numeric != 0 && numeric == response) continue;
        const QString& name = data.Variable[At(c)];
        if (data.IsCategoricalColumn(c)) {
            const int id = data.CategoricalOfColumn(c);
            const int levels = id <= UBound(data.Groups) && id <= UBound(data.Group) ? data.Groups[At(id)] : 0;
            for (int j = 1; j < levels; ++j)
                Rows.push_back({name + u':' + LevelLabel(data, id, j), {ModelFactor{id, true, j}}, true, {}, 0.0, false});
        } else if (numeric != 0) {
            const Extraction::Column column = Extraction::Numerical(data, numeric, QString());
            const double mean = UBound(column.Values) >= 1 ? Numerics::Mean(column.Values) : 0.0;
            Rows.push_back({name, {ModelFactor{numeric, false, 0}}, false, {}, mean, false});
        }
    }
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

bool ModelTermList::Compose(const std::vector<int>& rows)
{
    if (rows.empty() || rows.size() > 2) return false;
    for (int r : rows)
        if (r < 1 || r >= static_cast<int>(Rows.size())) return false;
    const std::vector<int> sources = rows.size() == 1 ? std::vector<int>{rows[0], rows[0]} : rows;
    ModelRow product;
    product.Text = rows.size() == 1 ? Rows[At(rows[0])].Text + QStringLiteral("^2")
                                    : Rows[At(rows[0])].Text + QStringLiteral(" * ") + Rows[At(rows[1])].Text;
    for (const ModelRow& row : Rows)
        if (row.Text == product.Text) return false;
    product.Sources = sources;
    product.Value = 1.0;
    for (int r : sources) {
        const ModelRow& factor = Rows[At(r)];
        product.Factors.insert(product.Factors.end(), factor.Factors.begin(), factor.Factors.end());
        product.Value *= factor.Value;
    }
    Rows.push_back(std::move(product));
    return true;
}

bool ModelTermList::ExchangeLevel(const DataModel& data, int row)
{
    if (row < 1 || row >= static_cast<int>(Rows.size()) || !Rows[At(row)].Indicator) return false;
    ModelFactor& factor = Rows[At(row)].Factors.front();
    const int id = factor.Variable;
    if (id < 1 || id > UBound(data.Groups) || id > UBound(data.Group) || id > UBound(data.CategoricalVariable))
        return false;
    for (int level = 1; level <= data.Groups[At(id)]; ++level) {
        const bool named = std::any_of(Rows.begin(), Rows.end(), [&](const ModelRow& other) {
            return other.Indicator && other.Factors.front().Variable == id && other.Factors.front().Code == level;
        });
        if (named) continue;
        factor.Code = level;
        Rows[At(row)].Text = data.CategoricalVariable[At(id)] + u':' + LevelLabel(data, id, level);
        return true;
    }
    return false;
}

void ModelTermList::UpdateValues()
{
    for (ModelRow& row : Rows) {
        if (row.Sources.empty()) continue;
        row.Value = 1.0;
        for (int r : row.Sources) row.Value *= Rows[At(r)].Value; // sources come before the row
    }
}

std::vector<ModelProduct> ModelTermList::Products() const
{
    std::vector<ModelProduct> products;
    for (const ModelRow& row : Rows) products.push_back(row.Factors);
    return products;
}

std::vector<bool> ModelTermList::Ticks() const
{
    std::vector<bool> ticks;
    for (const ModelRow& row : Rows) ticks.push_back(row.Ticked);
    return ticks;
}

} // namespace Regression

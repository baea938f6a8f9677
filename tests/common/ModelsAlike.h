#pragma once
// Whether two models of one sheet hold the same: every list, kind, flag, value array and
// level, compared by value (not by which arrays they share). For a model made in steps
// against one classified and levelled whole.
#include "model/DataModel.h"
#include "model/SheetModel.h"
#include "numerics/Arrays.h"

#include <string>
#include <vector>

namespace ModelsAlike {

// The level codes of each categorical variable as plain arrays.
inline std::vector<std::vector<int>> Codes(const DataModel& model)
{
    std::vector<std::vector<int>> codes;
    for (const CodeColumn& code : model.Code()) codes.push_back(code.Values());
    return codes;
}

inline std::vector<std::vector<QString>> Labels(const DataModel& model)
{
    std::vector<std::vector<QString>> labels;
    for (std::size_t k = 1; k < model.Group().size(); ++k) labels.push_back(model.Group()[k].Name.Values());
    return labels;
}

// The parts that differ, empty when none.
inline std::string Difference(const DataModel& a, const DataModel& b)
{
    std::string parts;
    const auto differ = [&](bool same, const char* part) {
        if (!same) parts += parts.empty() ? part : std::string(", ") + part;
    };
    differ(a.Observations() == b.Observations(), "observations");
    differ(a.Variable() == b.Variable(), "variables");
    differ(a.CategoricalVariable() == b.CategoricalVariable(), "categorical variables");
    differ(a.ContinuousVariable() == b.ContinuousVariable(), "numeric variables");
    bool columns = true;
    for (int c = 1; c <= UBound(a.Variable()); ++c)
        columns = columns && a.CategoricalOfColumn(c) == b.CategoricalOfColumn(c) && a.NumericOfColumn(c) == b.NumericOfColumn(c);
    differ(columns, "variables of the columns");
    differ(a.Categorical() == b.Categorical(), "categorical texts");
    std::vector<std::vector<double>> valuesA, valuesB;
    for (const NumberColumn& column : a.Continuous()) valuesA.push_back(column.Values());
    for (const NumberColumn& column : b.Continuous()) valuesB.push_back(column.Values());
    differ(valuesA == valuesB, "numeric values");
    differ(a.Present() == b.Present(), "present flags");
    differ(a.Values() == b.Values(), "value counts");
    differ(a.IntegerValued() == b.IntegerValued(), "integer flags");
    differ(a.ContinuousRange() == b.ContinuousRange(), "ranges");
    differ(a.PossiblyContinuous() == b.PossiblyContinuous(), "possibly continuous");
    differ(a.TreatAsCategorical() == b.TreatAsCategorical(), "treated as categorical");
    differ(a.TreatAsContinuous() == b.TreatAsContinuous(), "treated as numeric");
    differ(a.Groups() == b.Groups(), "level counts");
    differ(Labels(a) == Labels(b), "level labels");
    differ(Codes(a) == Codes(b), "level codes");
    differ(a.NonIndexVariables() == b.NonIndexVariables() && a.BinaryVariables() == b.BinaryVariables(), "tallies");
    return parts;
}

// The sheet classified (with the kinds given) and levelled whole, as a new model of it is.
struct WholeModel : DataModel {
    WholeModel(const SheetModel& sheet, int original, const std::vector<ColumnKind>& kinds = {})
    {
        SetSheet(&sheet);
        SetOriginalVariables(original);
        SetObservations();
        ClassifyColumns(kinds);
        SliceAll();
        GetGroups();
    }
};

// The level codes and texts of each categorical variable by column (from 1), as shared now.
struct HeldLevels {
    std::vector<CodeColumn> Codes;
    std::vector<CategoricalColumn> Texts;
    explicit HeldLevels(const DataModel& model) : Codes(model.Variable().size()), Texts(model.Variable().size())
    {
        for (int c = 1; c <= UBound(model.Variable()); ++c)
            if (const int k = model.CategoricalOfColumn(c); k > 0) {
                Codes[Arrays::At(c)] = model.Code()[Arrays::At(k)];
                Texts[Arrays::At(c)] = model.Categorical()[Arrays::At(k)];
            }
    }
    // Whether column c's variable still shares the levels held: neither classified nor
    // counted again since.
    bool Kept(const DataModel& model, int c) const
    {
        const int k = model.CategoricalOfColumn(c);
        return k > 0 && c <= UBound(Codes) && model.Code()[Arrays::At(k)].SharesWith(Codes[Arrays::At(c)]) &&
               model.Categorical()[Arrays::At(k)].SharesWith(Texts[Arrays::At(c)]);
    }
};

} // namespace ModelsAlike

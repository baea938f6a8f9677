#include "model/ModelClass.h"

#include "model/DataModel.h"
#include "model/DesignData.h"

#include "numerics/Arrays.h"
#include "numerics/StopFlag.h"

#include <optional>

void ModelClass::AddIndex(int number)
{
    Index.push_back(number);
    ++Variables;
}

void ModelClass::GetID(const DataModel& data, const QString& name, bool categorical, int& id, int& code)
{
    if (Text::Equals(name, u"Constant")) {
        id = 0;
        code = 0;
        return;
    }
    if (!categorical) {
        id = data.ContinuousID(name);
        code = 0;
        return;
    }
    const qsizetype colon = name.indexOf(u':');
    if (colon < 0) {
        id = data.CategoricalID(name);
        code = 0;
        return;
    }
    id = data.CategoricalID(name.left(colon));
    const QString level = name.mid(colon + 1);
    const int levels = id >= 1 && id <= UBound(data.Groups()) ? data.Groups()[static_cast<std::size_t>(id)] : 0;
    for (int i = 1; i <= levels; ++i)
        if (Text::Equals(data.Group()[static_cast<std::size_t>(id)].Name[static_cast<std::size_t>(i)], level)) code = i;
}

void ModelClass::AddSingle(const DataModel& data, const QString& name, bool categorical)
{
    int id = 0;
    int code = 0;
    GetID(data, name, categorical, id, code);
    IntegerVector variable;
    variable.Element.push_back(id);
    BooleanVector flag;
    flag.Element.push_back(categorical);
    IntegerVector level;
    level.Element.push_back(code);
    Variable.push_back(variable);
    Categorical.push_back(flag);
    Code.push_back(level);
    ++Mains;
}

void ModelClass::AddInteraction(const DataModel& data, const QString& name1, const QString& name2, bool categorical1,
                                bool categorical2)
{
    int id1 = 0, code1 = 0, id2 = 0, code2 = 0;
    GetID(data, name1, categorical1, id1, code1);
    GetID(data, name2, categorical2, id2, code2);
    IntegerVector variable;
    variable.Element.push_back(id1);
    variable.Element.push_back(id2);
    BooleanVector flags;
    flags.Element.push_back(categorical1);
    flags.Element.push_back(categorical2);
    IntegerVector levels;
    levels.Element.push_back(code1);
    levels.Element.push_back(code2);
    Variable.push_back(variable);
    Categorical.push_back(flags);
    Code.push_back(levels);
    ++Interactions;
}

void ModelClass::AddSquare(const DataModel& data, const QString& name, bool categorical)
{
    AddInteraction(data, name, name, categorical, categorical);
}

#include "numerics/Matrix.h"

namespace ModelTerms {

using Arrays::At;

namespace {

// Whether observation j has a value for a factor (the constant, id 0, always has).
bool FactorPresent(const DesignData& data, int id, bool categorical, int j)
{
    if (id == 0) return true;
    return categorical ? data.LevelCode(id, j) != 0 : data.HasNumber(id, j);
}

// A factor's value for observation j; nullopt when the observation has no value for it.
std::optional<double> FactorValue(const DesignData& data, int id, bool categorical, int code, int j)
{
    if (!FactorPresent(data, id, categorical, j)) return std::nullopt;
    if (id == 0) return 1.0;
    if (categorical) return data.LevelCode(id, j) == code ? 1.0 : 0.0;
    return data.Number(id, j);
}

// Whether every factor of term t has a value for observation j.
bool Defined(const ModelClass& model, const DesignData& data, int t, int j)
{
    const auto& ids = model.Variable[At(t)].Element;
    for (int k = 1; k <= UBound(ids); ++k)
        if (!FactorPresent(data, ids[At(k)], model.Categorical[At(t)].Element[At(k)], j)) return false;
    return true;
}

// The term's value for observation j, or nullopt when a factor has no value there.
std::optional<double> TermValue(const ModelClass& model, const DesignData& data, int t, int j)
{
    double product = 1.0;
    const auto& ids = model.Variable[At(t)].Element;
    for (int k = 1; k <= UBound(ids); ++k) {
        const auto value = FactorValue(data, ids[At(k)], model.Categorical[At(t)].Element[At(k)],
                                       model.Code[At(t)].Element[At(k)], j);
        if (!value) return std::nullopt;
        product *= *value;
    }
    return product;
}

// Observations a design's passes take between looks at their stop flag.
constexpr int kDesignBlock = 1 << 16;

} // namespace

ModelClass FromTerms(const DataModel& data, const std::vector<QString>& rows, const std::vector<bool>& ticked)
{
    ModelClass model;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r >= ticked.size() || !ticked[r]) continue;
        const QString& s = rows[r];
        model.AddIndex(static_cast<int>(r));
        if (const qsizetype star = s.indexOf(u'*'); star >= 0) {
            const QString a = s.left(star).trimmed();
            const qsizetype second = s.indexOf(u'*', star + 1);
            const QString b = (second >= 0 ? s.mid(star + 1, second - star - 1) : s.mid(star + 1)).trimmed();
            model.AddInteraction(data, a, b, data.IsCategorical(a), data.IsCategorical(b));
        } else if (const qsizetype caret = s.indexOf(u'^'); caret >= 0) {
            const QString a = s.left(caret).trimmed();
            model.AddSquare(data, a, data.IsCategorical(a));
        } else if (r == 0) {
            model.AddSingle(data, QStringLiteral("Constant"), false);
        } else {
            model.AddSingle(data, s, data.IsCategorical(s));
        }
    }
    return model;
}

Design DesignMatrix(const ModelClass& model, const DesignData& data, const std::function<bool(int j)>& responseOkay,
                    const std::atomic<bool>* stop)
{
    // The observations first, then each term's row filled in place: no observation's values
    // are gathered anywhere before they reach the matrix.
    Design design;
    const int terms = std::min(model.Variables, UBound(model.Variable));
    for (int j = 1; j <= data.Observations(); ++j) {
        if (j % kDesignBlock == 0 && Numerics::Stopped(stop)) return {};
        if (!data.Sliced(j) || !responseOkay(j)) continue;
        bool used = true;
        for (int t = 1; t <= terms && used; ++t) used = Defined(model, data, t, j);
        if (used) design.Cases.push_back(j);
    }
    const int cases = UBound(design.Cases);
    if (cases < 1) return design;
    // Every entry is written below (a stop throws the matrix away), so none is zeroed first.
    design.Terms = std::make_unique<Matrix>(Matrix::Unfilled(terms, cases));
    for (int t = 1; t <= terms; ++t) {
        if (Numerics::Stopped(stop)) return {};
        const auto& ids = model.Variable[At(t)].Element;
        if (UBound(ids) == 1 && ids[1] != 0 && !model.Categorical[At(t)].Element[1]) {
            // A numeric variable alone: its values as they are, which is what the product of
            // its one factor gives.
            for (int c = 1; c <= cases; ++c) design.Terms->Cell(t, c) = data.Number(ids[1], design.Cases[At(c)]);
            continue;
        }
        if (UBound(ids) == 1 && ids[1] != 0) {
            // One level's indicator alone: 1 on the level, 0 off it, the product of its one
            // factor without the looks the general term takes at every factor's presence.
            const int code = model.Code[At(t)].Element[1];
            for (int c = 1; c <= cases; ++c)
                design.Terms->Cell(t, c) = data.LevelCode(ids[1], design.Cases[At(c)]) == code ? 1.0 : 0.0;
            continue;
        }
        for (int c = 1; c <= cases; ++c) design.Terms->Cell(t, c) = *TermValue(model, data, t, design.Cases[At(c)]);
    }
    return design;
}

Design DesignMatrix(const ModelClass& model, const DataModel& data, const std::function<bool(int j)>& responseOkay)
{
    return DesignMatrix(model, DesignData(model, data, 0, DesignData::Holding::Borrowed), responseOkay);
}

} // namespace ModelTerms

// Function conjectures: two functions, either possibly a composition of two, that agree on
// at least one case and disagree on none are conjectured equal; where one has a value for a
// case and the other none, the other is predicted to have the same value.
#include "assistant/DataRules.h"

#include "numerics/Arrays.h"
#include "numerics/TextEquality.h"

#include <unordered_map>

namespace Assistant {

void DataRules::FunctionConjectures()
{
    FConjectures.emplace();
    Predictions.emplace();
    ComposeFunctions(2);
    const int n = UBound(FValues);
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j) {
            if (ValueSupport(FValues[i].Values, FValues[j].Values) <= 0) continue;
            Append(FConjectures->Name, FValues[i].Name + " = " + FValues[j].Name);
            FunctionPredictions(FValues[i], FValues[j]);
        }
}

namespace {

StringVector EmptyItems(int n)
{
    StringVector v;
    Redim(v.Name, n);
    return v;
}

} // namespace

void DataRules::ComposeFunctions(int depth)
{
    if (!AllNames) return;
    if (depth <= 1) {
        Redim(FValues, 0);
        for (int k = 1; k <= NumberOfFunctions(); ++k) {
            if (Names[k].Number() < 1) continue;
            FunctionValues entry{EmptyItems(AllNames->Number()), Functions[k]};
            for (int j = 1; j <= Names[k].Number(); ++j) {
                const int p = NameID(Names[k].Name[j]);
                if (p > 0) entry.Values.Name[p] = Values[k].Name[j];
            }
            Append(FValues, entry);
        }
        return;
    }
    ComposeFunctions(depth - 1);
    const int m = UBound(FValues);
    for (int k = 1; k <= NumberOfFunctions(); ++k)
        for (int e = 1; e <= m; ++e) {
            StringVector composed = Compose(Functions[k], FValues[e].Values);
            if (composed.NonEmptyCount() == 0) continue;
            Append(FValues, FunctionValues{std::move(composed), Functions[k] + " " + FValues[e].Name});
        }
}

// The value of f for each case of v, as StringReduce finds it (the first case of that name,
// letter case ignored), looked up by name instead of searched for each case.
StringVector DataRules::Compose(std::string_view f, const StringVector& v) const
{
    StringVector result = EmptyItems(v.Number());
    const int k = FunctionID(f);
    if (k == 0) return result;
    const auto folded = [](std::string_view text) {
        std::string key(text);
        for (char& c : key) c = Text::FoldCase(c);
        return key;
    };
    std::unordered_map<std::string, const std::string*> valueOf;
    const StringVector& names = Names[k];
    for (int j = 1; j <= names.Number(); ++j) valueOf.emplace(folded(names.Name[j]), &Values[k].Name[j]);
    for (int p = 1; p <= v.Number(); ++p) {
        if (v.Name[p].empty()) continue;
        const auto found = valueOf.find(folded(v.Name[p]));
        if (found != valueOf.end()) result.Name[p] = *found->second;
    }
    return result;
}

int DataRules::ValueSupport(const StringVector& a, const StringVector& b)
{
    int count = 0;
    const int n = a.Number() < b.Number() ? a.Number() : b.Number();
    for (int p = 1; p <= n; ++p) {
        if (a.Name[p].empty() || b.Name[p].empty()) continue;
        if (!Text::Equals(a.Name[p], b.Name[p])) return -1;
        ++count;
    }
    return count;
}

void DataRules::FunctionPredictions(const FunctionValues& f, const FunctionValues& g)
{
    if (!AllNames) return;
    const int n = f.Values.Number();
    for (int p = 1; p <= n && p <= g.Values.Number() && p <= AllNames->Number(); ++p) {
        const std::string& x = AllNames->Name[p];
        const std::string& fp = f.Values.Name[p];
        const std::string& gp = g.Values.Name[p];
        if (!fp.empty() && gp.empty()) Append(Predictions->Name, g.Name + " " + x + " = " + fp);
        else if (fp.empty() && !gp.empty()) Append(Predictions->Name, f.Name + " " + x + " = " + gp);
    }
}

} // namespace Assistant

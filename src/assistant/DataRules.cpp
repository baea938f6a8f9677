/*
 * Stores facts in parallel arrays and finds them by scanning: a function's index in Functions
 * selects its row in Names and Values, and a case's position in Names[k] selects its value.
 * AddFromString fills the rows; Reduce splits a term and passes the two parts to StringReduce.
 * Element 0 holds no fact, so index 0 can mean "not found", and a missing value is the empty text.
 */
#include "assistant/DataRules.h"

#include "assistant/Term.h"
#include "assistant/WordRoutines.h"
#include "numerics/Arrays.h"
#include "numerics/Clustering.h"
#include "numerics/TextEquality.h"

#include <algorithm>

namespace Assistant {

int DataRules::NumberOfFunctions() const { return UBound(Functions); }

int DataRules::CollectedFunctions() const
{
    // The smallest bound keeps each k up to this count valid in all four arrays. AddFromString
    // extends only Functions, Names and Values, so it cannot raise the count past Subsets,
    // Categorical or Clusters.
    return std::max(0, std::min({UBound(Subsets), UBound(Categorical), UBound(Clusters), NumberOfFunctions()}));
}

int DataRules::FunctionID(std::string_view f) const
{
    for (int k = 1; k <= NumberOfFunctions(); ++k)
        if (Text::Equals(Functions[k], f)) return k;
    return 0;
}

int DataRules::NameID(std::string_view x) const
{
    if (!AllNames) return 0;
    for (int i = 1; i <= AllNames->Number(); ++i)
        if (Text::Equals(AllNames->Name[i], x)) return i;
    return 0;
}

std::string DataRules::Reduce(const Term& term) const
{
    const int n = term.Length();
    if (n < 2 || NumberOfFunctions() == 0) return {};
    // For the term "age of Tom" the function becomes "age of" and the case is "Tom".
    std::string function = term.Word[1];
    for (int i = 2; i <= n - 1; ++i) function += ' ' + term.Word[i];
    return StringReduce(function, term.Word[n]);
}

std::string DataRules::StringReduce(std::string_view f, std::string_view x) const
{
    const int k = FunctionID(f);
    if (k == 0) return {};
    const StringVector& names = Names[k];
    // The first match wins, so a later fact about the same case does not replace an earlier one
    // here.
    for (int j = 1; j <= names.Number(); ++j)
        if (Text::Equals(names.Name[j], x)) return Values[k].Name[j];
    return {};
}

std::string DataRules::Category(std::string_view f, int k)
{
    static const char* const bands[4][5] = {
        {"VeryYoung", "Young", "Average", "Old", "VeryOld"},
        {"VeryShort", "Short", "Average", "Tall", "VeryTall"},
        {"VerySlow", "Slow", "Average", "Fast", "VeryFast"},
        {"VeryLow", "Low", "Moderate", "High", "VeryHigh"},
    };
    if (k < 1 || k > 5) return {};
    auto begins = [f](std::string_view prefix) {
        return f.size() >= prefix.size() && Text::Equals(f.substr(0, prefix.size()), prefix);
    };
    // Only the beginning of the name counts: "height of" with k = 4 gives "Tall", and a name with
    // none of the three beginnings takes the last row.
    int list = 3;
    if (begins("age")) list = 0;
    else if (begins("height")) list = 1;
    else if (begins("rate")) list = 2;
    return bands[list][k - 1];
}

// A fact text is "f X = v": split at the first "=", both sides trimmed; the case is the last
// word of the left side and the function the words before it. A text without "=", or whose
// left side lacks a function or a case, states no fact and is ignored.
void DataRules::AddFromString(std::string_view text)
{
    const std::size_t sign = text.find('=');
    if (sign == std::string_view::npos) return;
    const std::string left = StringRoutines::TrimWhite(text.substr(0, sign));
    std::string value = StringRoutines::TrimWhite(text.substr(sign + 1));
    // "age Tom = 30" gives the case "Tom" and the function "age"; a left side of one word leaves
    // the function empty.
    const std::string name = StringRoutines::LastWord(left);
    const std::string function =
        StringRoutines::TrimWhite(std::string_view(left).substr(0, left.size() - name.size()));
    if (name.empty() || function.empty()) return;

    const int k = FunctionID(function);
    if (k == 0) {
        Append(Functions, function);
        StringVector names;
        Append(names.Name, name);
        Append(Names, names);
        StringVector values;
        Append(values.Name, value);
        Append(Values, values);
        return;
    }
    Append(Names[k].Name, name);
    // The bound is tested first because Categorical and Clusters may have no element k for a
    // function that was not collected.
    const bool banded = k <= CollectedFunctions() && !Categorical[k] && Clusters[k];
    if (banded && StringRoutines::NumberQ(value))
        value = Category(function, Clusters[k]->Category(StringRoutines::LeadingNumberValue(value)));
    Append(Values[k].Name, value);
}

// Categorical, Clusters and Subsets stay as they were, so in a fresh table the copied functions
// count as not collected and numbers added later are stored unbanded.
void DataRules::Copy(const DataRules& other)
{
    const int f = other.NumberOfFunctions();
    Redim(Functions, f);
    Redim(Names, f);
    Redim(Values, f);
    for (int k = 1; k <= f; ++k) {
        Functions[k] = other.Functions[k];
        Names[k] = other.Names[k];
        Values[k] = other.Values[k];
    }
}

} // namespace Assistant

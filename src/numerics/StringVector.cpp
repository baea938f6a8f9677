/*
 * Walks a list of texts from index 1 to its upper bound, never reading index 0; membership
 * compares item by item, while the distinct items are found through a hash set of case-folded
 * keys.
 */
#include "numerics/StringVector.h"

#include "numerics/Arrays.h"
#include "numerics/TextEquality.h"

#include <unordered_set>

namespace {

// The platform's end of line.
constexpr const char* EndOfLine = "\n";

// The key under which texts equal by Text::Equals coincide.
std::string Folded(std::string_view s)
{
    std::string r(s);
    for (char& c : r) c = Text::FoldCase(c);
    return r;
}

} // namespace

int StringVector::Number() const { return UBound(Name); }

std::string StringVector::ToString() const
{
    std::string r;
    for (int i = 1; i <= Number(); ++i) {
        r += Name[i];
        r += EndOfLine;
    }
    return r;
}

bool StringVector::Member(std::string_view s) const
{
    for (int i = 1; i <= Number(); ++i)
        if (Text::Equals(Name[i], s)) return true;
    return false;
}

StringVector StringVector::Elements() const
{
    StringVector r;
    std::unordered_set<std::string> seen;
    // The insertion succeeds only for a key not met before, so "Ab", "AB", "c" gives "Ab", "c";
    // the folded key itself is never stored in the result.
    for (int i = 1; i <= Number(); ++i)
        if (seen.insert(Folded(Name[i])).second) Append(r.Name, Name[i]);
    return r;
}

int StringVector::NonEmptyCount() const
{
    int count = 0;
    for (int i = 1; i <= Number(); ++i)
        if (!Name[i].empty()) ++count;
    return count;
}

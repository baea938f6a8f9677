/*
 * Keeps an ordered list of shared terms in a vector whose element 0 is a placeholder, so positions
 * run from 1 to Number(). Membership is a linear scan by Term::Equal, on which Union, AddIfNew and
 * RemoveDuplicates all rest, so their cost grows with the product of the sizes compared.
 */
#include "assistant/Terms.h"

#include "assistant/Lexicon.h"
#include "numerics/Arrays.h"

#include <utility>

namespace Assistant {

int Terms::Number() const { return UBound(T); }

void Terms::Add(const TermPtr& t) { T.push_back(t); }

void Terms::Remove(int position) { T.erase(T.begin() + position); }

void Terms::Clear() { Redim(T, 0); }

void Terms::RemoveEmpty()
{
    // Runs downward because a removal shifts only the later terms, which were already checked.
    for (int p = Number(); p >= 1; --p)
        if (T[p]->Length() == 0) Remove(p);
}

void Terms::Join(const Terms& other)
{
    const int n = other.Number(); // fixed first: joining a set to itself doubles it once
    for (int i = 1; i <= n; ++i) Add(other.T[i]);
}

std::string Terms::ToString() const
{
    std::string text;
    for (int i = 1; i <= Number(); ++i) text += T[i]->ToString() + '\r';
    return text;
}

void Terms::Union(const Terms& other)
{
    const int n = other.Number();
    // Member sees the terms just added, so a term repeated in other is added once.
    for (int i = 1; i <= n; ++i)
        if (!Member(*other.T[i])) Add(other.T[i]);
}

bool Terms::Member(const Term& t) const { return MemberK(t, Number()); }

bool Terms::MemberK(const Term& t, int k) const
{
    if (k > Number()) k = Number();
    for (int i = 1; i <= k; ++i)
        if (T[i]->Equal(t)) return true;
    return false;
}

void Terms::AddIfNew(const TermPtr& t)
{
    if (!Member(*t)) Add(t);
}

void Terms::SortDescending(const Lexicon& lexicon)
{
    for (int i = 1; i < Number(); ++i) {
        int candidate = i;
        for (int j = i + 1; j <= Number(); ++j)
            if (lexicon.Ordered(*T[j], *T[candidate])) candidate = j;
        if (candidate != i) std::swap(T[candidate], T[i]);
    }
}

void Terms::RemoveDuplicates()
{
    for (int i = 1; i < Number(); ++i) {
        int j = i + 1;
        while (j <= Number()) {
            // After a removal the next term slides into position j, so j must stay. The first i
            // terms are already distinct: A B A C becomes A B C.
            if (MemberK(*T[j], i)) Remove(j);
            else ++j;
        }
    }
}

} // namespace Assistant

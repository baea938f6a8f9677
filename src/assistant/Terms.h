#pragma once
// An ordered set of terms: the rewrites of a term, its normal forms, overlap terms and
// answers. It holds the very term objects it is given, never copies.
#include "assistant/Term.h"

#include <string>
#include <vector>

namespace Assistant {

class Lexicon;

class Terms {
public:
    // The terms from index 1; element 0 exists and holds no term.
    std::vector<TermPtr> T = std::vector<TermPtr>(1);
    // Set on a set of normal forms when a bound cut the search that found them: each member
    // is still a normal form, but others may be missing.
    bool Incomplete = false;

    int Number() const;
    // Appends every term of the other set, equal ones included.
    void Join(const Terms& other);
    // One line per term, each ended by CR.
    std::string ToString() const;
    // Appends the terms of the other set that are not yet members.
    void Union(const Terms& other);
    bool Member(const Term& t) const;
    // Greatest first, by the lexicon's term order (a selection sort).
    void SortDescending(const Lexicon& lexicon);
    void AddIfNew(const TermPtr& t);
    // Removes every member equal to an earlier member, keeping the order.
    void RemoveDuplicates();
    // One of the first k members is equal to the term.
    bool MemberK(const Term& t, int k) const;

    // Removes the terms without words.
    void RemoveEmpty();

    void Add(const TermPtr& t);
    void Remove(int position);
    void Clear();
};

} // namespace Assistant

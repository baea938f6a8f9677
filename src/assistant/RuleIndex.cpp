/*
 * Files equalities as rewrite rules over integer word ids, finds where they apply in a term,
 * rewrites with them and tests whether their overlaps agree. Build or Extend takes in the
 * equations first. The searches then look up left sides by their last words, while the confluence
 * test looks them up by their first words. A rule is known inside by its slot in rules_, and to
 * callers by its equation number, which also decides which rule goes first. The const searches
 * still write shared state: they number new words, cache encoded right sides and count visits.
 */
#include "assistant/RuleIndex.h"

#include "assistant/Lexicon.h"
#include "numerics/TextEquality.h"

#include <algorithm>

namespace Assistant {

// The size test comes first, so word[0] is not read from an empty word.
bool IdentityWord(std::string_view word) { return word.size() == 1 && Text::FoldCase(word[0]) == 'i'; }

namespace {

std::string PairKey(std::string_view first, std::string_view second)
{
    // The separator keeps pairs apart that would otherwise join to the same text: "ab" with "c"
    // and "a" with "bc".
    std::string key(first);
    key += '\x1F';
    key += second;
    return key;
}


// Words first..last of a term appended to another.
void AppendWords(Term& to, const Term& from, int first, int last)
{
    for (int i = first; i <= last; ++i) to.Append(from.Word[i]);
}

bool MatchesAt(const Term& term, int start, const Term& lhs)
{
    const int m = lhs.Length();
    if (start < 1 || start + m - 1 > term.Length()) return false;
    for (int i = 1; i <= m; ++i)
        if (term.Word[start + i - 1] != lhs.Word[i]) return false;
    return true;
}

bool MatchesAt(const WordIds& term, std::size_t start, const WordIds& lhs)
{
    if (start + lhs.size() > term.size()) return false;
    return std::equal(lhs.begin(), lhs.end(), term.begin() + static_cast<std::ptrdiff_t>(start));
}

} // namespace

int RuleIndex::Id(std::string_view word) const
{
    // A new word gets the next free number, which is its position in both text_ and identity_, so
    // the three containers must grow together. text_ points at the key held by ids_, so those keys
    // must stay where they are for as long as ids are decoded.
    if (const auto found = ids_.find(word); found != ids_.end()) return found->second;
    const int id = static_cast<int>(text_.size());
    const auto inserted = ids_.emplace(std::string(word), id).first;
    text_.push_back(&inserted->first);
    identity_.push_back(IdentityWord(word) ? 1 : 0);
    return id;
}

WordIds RuleIndex::Encode(const Term& term) const
{
    WordIds ids;
    ids.reserve(static_cast<std::size_t>(term.Length()));
    for (int i = 1; i <= term.Length(); ++i) ids.push_back(Id(term.Word[i]));
    return ids;
}

TermPtr RuleIndex::Decode(const WordIds& ids) const
{
    auto term = std::make_shared<Term>();
    // One place more than the words, because a term's words start at index 1.
    term->Word.reserve(ids.size() + 1);
    for (int id : ids) term->Append(*text_[static_cast<std::size_t>(id)]);
    return term;
}

const WordIds& RuleIndex::RightSide(const Rule& rule) const
{
    // The encoded right side is kept until the equation points to another right-side term. The
    // test compares pointers, so a right side has to be replaced, not edited in place, for the
    // change to be seen here.
    if (rule.rhsSeen != rule.equation->RHS) {
        rule.rhsIds = Encode(*rule.equation->RHS);
        rule.rhsSeen = rule.equation->RHS;
    }
    return rule.rhsIds;
}

void RuleIndex::Add(int number, const EquationPtr& e)
{
    // Inequations and equations with an empty left side get no slot, so slots and equation numbers
    // can drift apart: if equation 2 is an inequation, equation 3 gets slot 1.
    if (!e || !e->Equality || !e->HasSides() || e->LHS->Length() == 0) return;
    const int slot = static_cast<int>(rules_.size());
    rules_.push_back({number, e, e->LHS, Encode(*e->LHS), nullptr, {}});
    const Term& lhs = *e->LHS;
    const WordIds& ids = rules_.back().lhsIds;
    const std::size_t m = ids.size();
    // Left sides are filed under their last word, with the word before it kept alongside. Ids 4 7
    // 9 go into byLastTwo_[9] as the pair of 7 and the slot; a left side of the one word 9 goes
    // into byLastOnly_[9].
    if (m == 1) {
        const auto word = static_cast<std::size_t>(ids[0]);
        if (byLastOnly_.size() <= word) byLastOnly_.resize(word + 1);
        byLastOnly_[word].push_back(slot);
    } else {
        const auto last = static_cast<std::size_t>(ids[m - 1]);
        if (byLastTwo_.size() <= last) byLastTwo_.resize(last + 1);
        byLastTwo_[last].emplace_back(ids[m - 2], slot);
    }
    // byFirst_ holds every rule added, while byOnly_ and byFirstTwo_ split the same rules into
    // one-word and longer left sides. Confluent needs both views.
    byFirst_[lhs.Word[1]].push_back(slot);
    if (lhs.Length() == 1) byOnly_[lhs.Word[1]].push_back(slot);
    else byFirstTwo_[PairKey(lhs.Word[1], lhs.Word[2])].push_back(slot);
}

void RuleIndex::Build(const std::vector<EquationPtr>& equations)
{
    // The word numbers are not cleared, so ids encoded before a rebuild still decode to the same
    // words.
    rules_.clear();
    byLastOnly_.clear();
    byLastTwo_.clear();
    byFirst_.clear();
    byFirstTwo_.clear();
    byOnly_.clear();
    indexed_ = 0;
    Extend(equations);
}

void RuleIndex::Extend(const std::vector<EquationPtr>& equations)
{
    // Element 0 of the list is not an equation. With four elements and indexed_ at 1, equations 2
    // and 3 are added. Equations already passed are not looked at again; a change among them needs
    // Build.
    const int last = static_cast<int>(equations.size()) - 1;
    for (int k = indexed_ + 1; k <= last; ++k) Add(k, equations[static_cast<std::size_t>(k)]);
    indexed_ = std::max(indexed_, last);
}

// end is the index of the word the left side ends at.
template <typename Visit>
void RuleIndex::ForEachEndingAt(const WordIds& words, std::size_t end, Visit visit) const
{
    // The visitor gets candidates only: at most the last two words are known to agree, so it must
    // compare the whole left side and check that the rule is in force. The tables reach only as
    // far as the highest last word filed, hence the size tests.
    const auto word = static_cast<std::size_t>(words[end]);
    if (word < byLastOnly_.size())
        for (int slot : byLastOnly_[word]) {
            ++visits_;
            visit(slot);
        }
    if (end < 1 || word >= byLastTwo_.size()) return;
    for (const auto& [before, slot] : byLastTwo_[word]) {
        // Counted before the comparison, so visits_ includes candidates that fail it.
        ++visits_;
        if (before == words[end - 1]) visit(slot);
    }
}

bool RuleIndex::Decreasing(const Rule& rule, const Lexicon& lexicon) const
{
    const Term& lhs = *rule.equation->LHS;
    const Term& rhs = *rule.equation->RHS;
    // Ordered also holds for two identical terms, so the second test makes the order strict: a
    // rule whose sides are the same is not decreasing.
    return lexicon.Ordered(lhs, rhs) && !lexicon.Ordered(rhs, lhs);
}

bool RuleIndex::Reducible(const WordIds& term, int skip) const
{
    bool found = false;
    for (std::size_t end = 0; end < term.size() && !found; ++end)
        ForEachEndingAt(term, end, [&](int slot) {
            const Rule& rule = rules_[static_cast<std::size_t>(slot)];
            const std::size_t m = rule.lhsIds.size();
            // The visit cannot be broken off, so found guards against later candidates overwriting
            // a hit. The length test must precede the subtraction, which is unsigned and would
            // wrap for a left side longer than the words read.
            if (!found && rule.InForce(skip) && m <= end + 1) found = MatchesAt(term, end + 1 - m, rule.lhsIds);
        });
    return found;
}

void RuleIndex::RemoveIdentityWords(WordIds& term) const
{
    const auto identity = [this](int id) { return Identity(id); };
    // A term made of identity words alone keeps one of them, so i i i becomes i. An empty term
    // also passes this test and stays empty.
    if (std::all_of(term.begin(), term.end(), identity)) {
        if (term.size() > 1) term.erase(term.begin(), term.end() - 1);
        return;
    }
    term.erase(std::remove_if(term.begin(), term.end(), identity), term.end());
}

WordIds RuleIndex::Rewritten(const WordIds& term, std::size_t start, const Rule& rule) const
{
    // The left side is cut out and the right side put in its place: in 1 2 3 4, the rule 2 3 to 5
    // at start 1 gives 1 5 4, less identity words.
    const WordIds& rhs = RightSide(rule);
    WordIds result;
    result.reserve(term.size() - rule.lhsIds.size() + rhs.size());
    const auto at = term.begin() + static_cast<std::ptrdiff_t>(start);
    result.insert(result.end(), term.begin(), at);
    result.insert(result.end(), rhs.begin(), rhs.end());
    result.insert(result.end(), at + static_cast<std::ptrdiff_t>(rule.lhsIds.size()), term.end());
    RemoveIdentityWords(result);
    return result;
}

RuleIndex::OneStep RuleIndex::Rewrites(const WordIds& term, int skip, const Lexicon& lexicon, long wordLimit) const
{
    OneStep result;
    // One place where a rule applies; start counts from 0.
    struct Redex {
        int number;
        int slot;
        std::size_t start;
    };
    std::vector<Redex> redexes;
    for (std::size_t end = 0; end < term.size(); ++end) {
        ForEachEndingAt(term, end, [&](int slot) {
            const Rule& rule = rules_[static_cast<std::size_t>(slot)];
            const std::size_t m = rule.lhsIds.size();
            if (!rule.InForce(skip) || m > end + 1) return;
            const std::size_t start = end + 1 - m;
            if (MatchesAt(term, start, rule.lhsIds)) redexes.push_back({rule.number, slot, start});
        });
    }
    if (redexes.empty()) return result;
    // The scan finds places by where they end. Sorting by equation number, then start, gives the
    // rewrites a fixed order and brings the places of one rule together, so its order is tested
    // once below.
    std::sort(redexes.begin(), redexes.end(),
              [](const Redex& a, const Redex& b) { return a.number != b.number ? a.number < b.number : a.start < b.start; });

    int lastSlot = -1;
    for (const Redex& r : redexes) {
        // Tested before each rewrite, so the total can pass the limit by one term. With a limit of
        // 10 and rewrites of 6 words, two are made, giving 12, and the third is cut.
        if (result.words > wordLimit) {
            result.cut = true;
            break;
        }
        const Rule& rule = rules_[static_cast<std::size_t>(r.slot)];
        if (r.slot != lastSlot && !Decreasing(rule, lexicon)) result.unorderedRule = true;
        lastSlot = r.slot;
        WordIds rewritten = Rewritten(term, r.start, rule);
        result.words += static_cast<long>(rewritten.size());
        result.terms.push_back(std::move(rewritten));
    }
    return result;
}

WordIds RuleIndex::Normalize(const WordIds& term, int skip, long maxSteps, int maxLength, bool& rewrote,
                             bool& cut) const
{
    // The words rewritten so far; no rule applies within them.
    WordIds stack;
    // Reversed, so that taking the next word and putting a right side back both happen cheaply at
    // the end of the vector.
    WordIds input(term.rbegin(), term.rend()); // still to be read, from the back
    stack.reserve(term.size());
    // After the first rewrite a term holds no identity word (unless it is one), as every
    // rewrite removes them; the scan then starts again over the whole term.
    bool identityRemoved = false;
    long steps = 0;
    while (!input.empty()) {
        stack.push_back(input.back());
        input.pop_back();
        if (identityRemoved && Identity(stack.back())) {
            stack.pop_back();
            continue;
        }
        // The first rule, in order, whose left side ends the stack.
        const Rule* applied = nullptr;
        ForEachEndingAt(stack, stack.size() - 1, [&](int slot) {
            const Rule& rule = rules_[static_cast<std::size_t>(slot)];
            // Candidates come grouped by left-side length, not by number, so the lowest number
            // among the matches is kept here.
            if (!rule.InForce(skip) || (applied && applied->number < rule.number)) return;
            const std::size_t m = rule.lhsIds.size();
            if (m > stack.size() || !MatchesAt(stack, stack.size() - m, rule.lhsIds)) return;
            applied = &rule;
        });
        if (!applied) continue;
        // Exactly maxSteps rewrites are allowed; the next one is refused before it changes the
        // term.
        if (++steps > maxSteps) {
            cut = true;
            break;
        }
        rewrote = true;
        const WordIds& rhs = RightSide(*applied);
        stack.resize(stack.size() - applied->lhsIds.size());
        // The right side goes back to the input instead of the stack, so its words are read again
        // and may complete further left sides together with the words before them.
        input.insert(input.end(), rhs.rbegin(), rhs.rend());
        // Removing identity words can bring words together that were apart on the stack, so the
        // first rewrite returns the whole stack to the input. With a b to c, the term x i a b
        // becomes x c, read again from x.
        if (!identityRemoved) {
            identityRemoved = true;
            input.insert(input.end(), stack.rbegin(), stack.rend());
            stack.clear();
            input.erase(std::remove_if(input.begin(), input.end(), [this](int id) { return Identity(id); }),
                        input.end());
        }
        if (static_cast<long>(stack.size() + input.size()) > maxLength) {
            cut = true;
            break;
        }
    }
    // After a cut the unread words are joined on, so the result is a whole term, though perhaps
    // not a normal form. Otherwise the input is already empty.
    stack.insert(stack.end(), input.rbegin(), input.rend());
    if (rewrote && stack.empty()) stack.push_back(Id("i")); // a term of identity words keeps one
    return stack;
}

TermPtr RuleIndex::Normalize(const Term& term, int skip, long maxSteps, int maxLength, bool& rewrote, bool& cut) const
{
    return Decode(Normalize(Encode(term), skip, maxSteps, maxLength, rewrote, cut));
}

bool RuleIndex::AllDecreasing(int skip, const Lexicon& lexicon) const
{
    for (const Rule& rule : rules_)
        if (rule.InForce(skip) && !Decreasing(rule, lexicon)) return false;
    return true;
}

bool RuleIndex::Confluent(int skip, const Lexicon& lexicon) const
{
    // Agreement of all overlaps proves confluence only when rewriting must end, so a single rule
    // that does not decrease settles the answer as false.
    if (!AllDecreasing(skip, lexicon)) return false;

    constexpr long unbounded = 1L << 40;
    auto joinable = [&](const Term& x, const Term& y) {
        bool rewrote = false, cut = false;
        const int maxLength = std::max(x.Length(), y.Length());
        TermPtr nx = Normalize(x, skip, unbounded, maxLength, rewrote, cut);
        TermPtr ny = Normalize(y, skip, unbounded, maxLength, rewrote, cut);
        // Both calls share cut, which is only ever set, so a bound met by either side counts as
        // not joinable. Growing past the longer of the two terms is such a bound.
        return !cut && nx->Equal(*ny);
    };
    // The term a with the rule b applied at start p (b inside a), identity words removed.
    auto inside = [](const Term& a, int p, const Equation& b) {
        Term t;
        AppendWords(t, a, 1, p - 1);
        AppendWords(t, *b.RHS, 1, b.RHS->Length());
        AppendWords(t, a, p + b.LHS->Length(), a.Length());
        t.Identity();
        return t;
    };
    auto candidates = [&](const Term& a, int p, auto check) {
        const int remaining = a.Length() - p + 1;
        const WordMap* map = &byFirst_;
        std::string key = a.Word[p];
        auto visit = [&](const WordMap& m, const std::string& k) {
            const auto found = m.find(k);
            if (found == m.end()) return true;
            for (int slot : found->second) {
                ++visits_;
                if (rules_[slot].InForce(skip) && !check(rules_[slot])) return false;
            }
            return true;
        };
        // With one word of a left, any rule starting with that word overlaps. With more left, a
        // rule must be that single word or agree on the next two: for x y z at p = 2, the left
        // side y or one starting y z.
        if (remaining == 1) return visit(*map, key);
        return visit(byOnly_, key) && visit(byFirstTwo_, PairKey(a.Word[p], a.Word[p + 1]));
    };

    for (const Rule& ra : rules_) {
        if (!ra.InForce(skip)) continue;
        const Term& a = *ra.equation->LHS;
        const int la = a.Length();
        Term rewrittenA = *ra.equation->RHS;
        rewrittenA.Conjecture = false;
        for (int p = 1; p <= la; ++p) {
            const bool ok = candidates(a, p, [&](const Rule& rb) {
                // A rule meets itself trivially at its own start, but later starts are real
                // overlaps: x x overlaps itself at p = 2 in the term x x x.
                if (&rb == &ra && p == 1) return true;
                const Term& b = *rb.equation->LHS;
                const int lb = b.Length();
                const int remaining = la - p + 1;
                if (lb <= remaining) { // b inside a
                    if (!MatchesAt(a, p, b)) return true;
                    Term x = rewrittenA;
                    x.Identity();
                    return joinable(x, inside(a, p, *rb.equation));
                }
                for (int i = 1; i <= remaining; ++i) // a suffix of a, a prefix of b
                    if (a.Word[p + i - 1] != b.Word[i]) return true;
                // The two results of the merged term: with a as p q to r and b as q s to t, the
                // term p q s gives r s by a and p t by b.
                Term x = rewrittenA;
                AppendWords(x, b, remaining + 1, lb);
                x.Identity();
                Term y;
                AppendWords(y, a, 1, p - 1);
                AppendWords(y, *rb.equation->RHS, 1, rb.equation->RHS->Length());
                y.Identity();
                return joinable(x, y);
            });
            if (!ok) return false;
        }
    }
    return true;
}

} // namespace Assistant

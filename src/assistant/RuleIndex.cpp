#include "assistant/RuleIndex.h"

#include "assistant/Lexicon.h"
#include "numerics/TextEquality.h"

#include <algorithm>

namespace Assistant {

bool IdentityWord(std::string_view word) { return word.size() == 1 && Text::FoldCase(word[0]) == 'i'; }

namespace {

std::string PairKey(std::string_view first, std::string_view second)
{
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

} // namespace

void RuleIndex::Add(int number, const EquationPtr& e)
{
    if (!e || !e->Equality || !e->HasSides() || e->LHS->Length() == 0) return;
    const int slot = static_cast<int>(rules_.size());
    rules_.push_back({number, e, e->LHS});
    const Term& lhs = *e->LHS;
    const int m = lhs.Length();
    if (m == 1) byLastOnly_[lhs.Word[1]].push_back(slot);
    else byLastTwo_[PairKey(lhs.Word[m - 1], lhs.Word[m])].push_back(slot);
    byFirst_[lhs.Word[1]].push_back(slot);
    if (lhs.Length() == 1) byOnly_[lhs.Word[1]].push_back(slot);
    else byFirstTwo_[PairKey(lhs.Word[1], lhs.Word[2])].push_back(slot);
}

void RuleIndex::Build(const std::vector<EquationPtr>& equations)
{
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
    const int last = static_cast<int>(equations.size()) - 1;
    for (int k = indexed_ + 1; k <= last; ++k) Add(k, equations[static_cast<std::size_t>(k)]);
    indexed_ = std::max(indexed_, last);
}

template <typename Visit>
void RuleIndex::ForEachEndingAt(const std::vector<std::string>& words, std::size_t end, Visit visit) const
{
    if (const auto found = byLastOnly_.find(words[end]); found != byLastOnly_.end())
        for (int slot : found->second) visit(slot);
    if (end < 2) return;
    if (const auto found = byLastTwo_.find(PairKey(words[end - 1], words[end])); found != byLastTwo_.end())
        for (int slot : found->second) visit(slot);
}

bool RuleIndex::Decreasing(const Rule& rule, const Lexicon& lexicon) const
{
    const Term& lhs = *rule.equation->LHS;
    const Term& rhs = *rule.equation->RHS;
    return lexicon.Ordered(lhs, rhs) && !lexicon.Ordered(rhs, lhs);
}

bool RuleIndex::Reducible(const Term& term, int skip) const
{
    bool found = false;
    for (int end = 1; end <= term.Length() && !found; ++end)
        ForEachEndingAt(term.Word, static_cast<std::size_t>(end), [&](int slot) {
            const Rule& rule = rules_[slot];
            if (!found && rule.InForce(skip))
                found = MatchesAt(term, end - rule.equation->LHS->Length() + 1, *rule.equation->LHS);
        });
    return found;
}

RuleIndex::OneStep RuleIndex::Rewrites(const Term& term, int skip, const Lexicon& lexicon, long wordLimit) const
{
    OneStep result;
    const int n = term.Length();
    struct Redex {
        int number;
        int slot;
        int start;
    };
    std::vector<Redex> redexes;
    for (int end = 1; end <= n; ++end) {
        ForEachEndingAt(term.Word, static_cast<std::size_t>(end), [&](int slot) {
            const Rule& rule = rules_[slot];
            if (!rule.InForce(skip)) return;
            const int start = end - rule.equation->LHS->Length() + 1;
            if (MatchesAt(term, start, *rule.equation->LHS)) redexes.push_back({rule.number, slot, start});
        });
    }
    if (redexes.empty()) return result;
    std::sort(redexes.begin(), redexes.end(),
              [](const Redex& a, const Redex& b) { return a.number != b.number ? a.number < b.number : a.start < b.start; });

    int lastSlot = -1;
    for (const Redex& r : redexes) {
        if (result.words > wordLimit) {
            result.cut = true;
            break;
        }
        const Rule& rule = rules_[r.slot];
        if (r.slot != lastSlot && !Decreasing(rule, lexicon)) result.unorderedRule = true;
        lastSlot = r.slot;
        const Term& lhs = *rule.equation->LHS;
        const Term& rhs = *rule.equation->RHS;
        auto rewritten = std::make_shared<Term>();
        rewritten->Word.reserve(static_cast<std::size_t>(n - lhs.Length() + rhs.Length() + 1));
        AppendWords(*rewritten, term, 1, r.start - 1);
        AppendWords(*rewritten, rhs, 1, rhs.Length());
        AppendWords(*rewritten, term, r.start + lhs.Length(), n);
        rewritten->Identity();
        result.words += rewritten->Length();
        result.terms.push_back(std::move(rewritten));
    }
    return result;
}

TermPtr RuleIndex::Normalize(const Term& term, int skip, long maxSteps, int maxLength, bool& rewrote,
                             bool& cut) const
{
    // The words rewritten so far, from index 1 as in a term; no rule applies within them.
    std::vector<std::string> stack(1);
    std::vector<std::string> input; // still to be read, from the back
    stack.reserve(static_cast<std::size_t>(term.Length()) + 1);
    input.reserve(static_cast<std::size_t>(term.Length()));
    for (int i = term.Length(); i >= 1; --i) input.push_back(term.Word[i]);
    auto held = [&] { return static_cast<int>(stack.size()) - 1; };
    // After the first rewrite a term holds no identity word (unless it is one), as every
    // rewrite removes them; the scan then starts again over the whole term.
    bool identityRemoved = false;
    long steps = 0;
    while (!input.empty()) {
        stack.push_back(std::move(input.back()));
        input.pop_back();
        if (identityRemoved && IdentityWord(stack.back())) {
            stack.pop_back();
            continue;
        }
        // The first rule, in order, whose left side ends the stack.
        const Rule* applied = nullptr;
        ForEachEndingAt(stack, stack.size() - 1, [&](int slot) {
            const Rule& rule = rules_[slot];
            if (!rule.InForce(skip) || (applied && applied->number < rule.number)) return;
            const Term& lhs = *rule.equation->LHS;
            const int m = lhs.Length();
            if (m > held()) return;
            for (int i = 1; i <= m; ++i)
                if (stack[stack.size() - m + i - 1] != lhs.Word[i]) return;
            applied = &rule;
        });
        if (!applied) continue;
        if (++steps > maxSteps) {
            cut = true;
            break;
        }
        rewrote = true;
        const Term& lhs = *applied->equation->LHS;
        const Term& rhs = *applied->equation->RHS;
        stack.resize(stack.size() - static_cast<std::size_t>(lhs.Length()));
        for (int i = rhs.Length(); i >= 1; --i) input.push_back(rhs.Word[i]);
        if (!identityRemoved) {
            identityRemoved = true;
            while (held() > 0) {
                input.push_back(std::move(stack.back()));
                stack.pop_back();
            }
            input.erase(std::remove_if(input.begin(), input.end(), [](const std::string& w) { return IdentityWord(w); }),
                        input.end());
        }
        if (held() + static_cast<long>(input.size()) > maxLength) {
            cut = true;
            break;
        }
    }
    auto result = std::make_shared<Term>();
    result->Word.swap(stack);
    for (auto w = input.rbegin(); w != input.rend(); ++w) result->Append(std::move(*w));
    if (rewrote && result->Length() == 0) result->Append("i"); // a term of identity words keeps one
    return result;
}

bool RuleIndex::AllDecreasing(int skip, const Lexicon& lexicon) const
{
    for (const Rule& rule : rules_)
        if (rule.InForce(skip) && !Decreasing(rule, lexicon)) return false;
    return true;
}

bool RuleIndex::Confluent(int skip, const Lexicon& lexicon) const
{
    if (!AllDecreasing(skip, lexicon)) return false;

    constexpr long unbounded = 1L << 40;
    auto joinable = [&](const Term& x, const Term& y) {
        bool rewrote = false, cut = false;
        const int maxLength = std::max(x.Length(), y.Length());
        TermPtr nx = Normalize(x, skip, unbounded, maxLength, rewrote, cut);
        TermPtr ny = Normalize(y, skip, unbounded, maxLength, rewrote, cut);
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
            for (int slot : found->second)
                if (rules_[slot].InForce(skip) && !check(rules_[slot])) return false;
            return true;
        };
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

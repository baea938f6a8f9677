// The normal forms of a term. Rewriting runs in passes over the terms not yet in normal
// form, every one-step rewrite of each (all normal forms of a rule set that is not yet
// confluent are wanted). Each distinct term is examined once. A search that makes more than
// MaxSearchWords words of terms stops: for a confluent rule set the one normal form is then
// found by innermost rewriting, which is exact; otherwise the terms found so far are
// rewritten to normal forms that way and the result is marked incomplete.
#include "assistant/Equations.h"

#include "assistant/RuleIndex.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Assistant {
namespace {

// Long terms of a confluent rule set go straight to innermost rewriting.
constexpr int DirectLength = 64;

struct WordIdsHash {
    std::size_t operator()(const WordIds& ids) const
    {
        std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ ids.size();
        for (int id : ids) h = (h ^ static_cast<std::uint32_t>(id)) * 0x100000001B3ULL;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

// The distinct terms a search met, each with the terms one rewrite makes of it.
struct SearchGraph {
    std::unordered_map<WordIds, int, WordIdsHash> nodes;
    std::vector<const WordIds*> term; // each node's term, held as the key of nodes
    std::vector<std::vector<int>> next;

    // The node of the term, and whether it is new.
    std::pair<int, bool> Node(WordIds t)
    {
        const auto [found, isNew] = nodes.emplace(std::move(t), static_cast<int>(next.size()));
        if (isNew) {
            next.emplace_back();
            term.push_back(&found->first);
        }
        return {found->second, isNew};
    }

    // Some term rewrites, in one or more steps, back to itself.
    bool HasCircle() const
    {
        enum Mark : char { Unvisited, Open, Done };
        std::vector<Mark> mark(next.size(), Unvisited);
        std::vector<std::pair<int, std::size_t>> stack;
        for (std::size_t root = 0; root < next.size(); ++root) {
            if (mark[root] != Unvisited) continue;
            stack.emplace_back(static_cast<int>(root), 0);
            mark[root] = Open;
            while (!stack.empty()) {
                auto& [node, edge] = stack.back();
                const std::vector<int>& out = next[static_cast<std::size_t>(node)];
                if (edge == out.size()) {
                    mark[static_cast<std::size_t>(node)] = Done;
                    stack.pop_back();
                    continue;
                }
                const int to = out[edge++];
                if (mark[static_cast<std::size_t>(to)] == Open) return true;
                if (mark[static_cast<std::size_t>(to)] == Unvisited) {
                    mark[static_cast<std::size_t>(to)] = Open;
                    stack.emplace_back(to, 0);
                }
            }
        }
        return false;
    }
};

} // namespace

Terms Equations::NormalForms(const Term& term) const { return Search(term, true); }

Terms Equations::Search(const Term& term, bool cutForms) const
{
    Terms result;
    if (FactAnswer(term, result)) return result;

    const RuleIndex& index = Index();
    const int maxLength = term.Length() + MaxTermGrowth;
    // A step bound for innermost rewriting: every step of a rule set ordered by the lexicon
    // makes the term smaller, so only rules that rewrite back and forth come near it.
    const long maxSteps = 64L * (term.Length() + 64) * (Number() + 16);
    bool changed = false;
    bool incomplete = false;

    auto innermost = [&](const WordIds& t, bool& cut, long steps) {
        bool rewrote = false;
        WordIds nf = index.Normalize(t, SkipEquation, steps, maxLength, rewrote, cut);
        if (rewrote) changed = true;
        return nf;
    };

    const WordIds start = index.Encode(term);
    if (term.Length() > DirectLength && Confluent()) {
        bool cut = false;
        result.Add(index.Decode(innermost(start, cut, maxSteps)));
        incomplete = cut;
    } else if (!index.Reducible(start, SkipEquation)) {
        result.Add(CopyOf(term)); // no rule applies: only erasing may change it
    } else {
        // A pass keeps the terms no rule rewrites, in order, and appends the new rewrites of
        // the others; each distinct term enters once.
        SearchGraph graph;
        std::vector<int> current{graph.Node(start).first};
        long words = 0;
        bool stopped = false;
        bool unordered = false;
        for (bool passChanged = true; passChanged && !stopped;) {
            passChanged = false;
            std::vector<int> kept, appended;
            for (const int node : current) {
                if (stopped) {
                    kept.push_back(node);
                    continue;
                }
                RuleIndex::OneStep step =
                    index.Rewrites(*graph.term[static_cast<std::size_t>(node)], SkipEquation, Lex, MaxSearchWords - words);
                bool rewritten = false;
                for (WordIds& r : step.terms) {
                    const bool tooLong = static_cast<long>(r.size()) > maxLength;
                    const auto [next, isNew] = graph.Node(std::move(r));
                    if (next == node) continue; // a rewrite that gives the term back changes nothing
                    rewritten = true;
                    if (tooLong) stopped = true;
                    graph.next[static_cast<std::size_t>(node)].push_back(next);
                    if (isNew) appended.push_back(next);
                }
                words += step.words;
                if (step.cut || words > MaxSearchWords) stopped = true;
                if (!rewritten) {
                    kept.push_back(node);
                    continue;
                }
                unordered = unordered || step.unorderedRule;
                passChanged = changed = true;
            }
            current = std::move(kept);
            current.insert(current.end(), appended.begin(), appended.end());
        }
        // Rules the lexicon cannot order may rewrite in a circle, whose terms are no normal
        // forms although a term of it may have no other way out.
        if (!stopped && unordered && graph.HasCircle()) incomplete = true;
        if (!stopped) {
            for (const int node : current) result.Add(index.Decode(*graph.term[static_cast<std::size_t>(node)]));
        } else if (Confluent()) {
            bool cut = false;
            result.Add(index.Decode(innermost(start, cut, maxSteps)));
            incomplete = cut;
        } else {
            incomplete = true;
            // The terms met, each rewritten to one normal form. Rules that do not make terms
            // smaller may rewrite in a circle: a few steps a word.
            const long steps = index.AllDecreasing(SkipEquation, Lex) ? maxSteps : 4L * (term.Length() + 64);
            std::unordered_set<WordIds, WordIdsHash> distinct;
            for (const int node : current) {
                if (!cutForms) break;
                bool cut = false;
                WordIds nf = innermost(*graph.term[static_cast<std::size_t>(node)], cut, steps);
                if (distinct.insert(nf).second) result.Add(index.Decode(nf));
            }
        }
    }

    // Erasing may make two normal forms one; the first is kept.
    std::unordered_set<std::string> distinct;
    Terms erased;
    for (int i = 1; i <= result.Number(); ++i) {
        if (result.T[i]->Erase(Lex)) changed = true;
        if (distinct.insert(KeyOf(*result.T[i])).second) erased.Add(result.T[i]);
    }
    result = std::move(erased);
    if (!changed) result.Clear();
    result.Incomplete = incomplete;
    return result;
}

} // namespace Assistant

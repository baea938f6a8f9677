// The levels of the categorical variables: labels in level order, level counts, the level
// code of every observation and the tallies of non-index and two-level variables.
#include "model/DataModel.h"
#include "model/LevelOrder.h"
#include "model/HashSlots.h"
#include "model/LetGoBeside.h"
#include "model/QtText.h"

#include "numerics/Arrays.h"
#include "numerics/Parallel.h"
#include "platform/LargePages.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>


using Arrays::At;

namespace {

// The levels of the codes given in order of first inclusion (from index 1), under the
// system's text equality, looking each code's text up once: level holds each code's count
// and is given its level; each level is kept as the code of its first text, so a column of
// many distinct texts (an identifier) is levelled without a second list of its texts. A
// table of many texts is larger than the cache, so each lookup's slot is brought in a few
// codes ahead.
void LevelsByText(const CategoricalColumn& texts, const std::vector<std::uint32_t>& order, std::vector<int>& level,
                  std::vector<std::uint32_t>& firstCode, std::vector<double>& counts, const std::vector<double>& weight)
{
    const std::size_t codes = order.size() - 1;
    HashSlots index(codes);
    constexpr std::size_t ahead = 8;
    std::array<std::uint64_t, ahead> hashes{};
    const auto hashOf = [&](std::size_t i) { return Text::FoldedHash()(texts.TextOfCode(order[i + 1])); };
    for (std::size_t i = 0; i < std::min(ahead, codes); ++i) {
        hashes[i] = hashOf(i);
        index.Prefetch(hashes[i]);
    }
    for (std::size_t i = 0; i < codes; ++i) {
        const std::uint64_t hash = hashes[i % ahead];
        if (i + ahead < codes) {
            hashes[i % ahead] = hashOf(i + ahead);
            index.Prefetch(hashes[i % ahead]);
        }
        const std::uint32_t t = order[i + 1];
        const QString& text = texts.TextOfCode(t);
        const auto [found, isNew] = index.Insert(hash, [&](std::uint32_t n) {
            return Text::Equals(texts.TextOfCode(firstCode[n]), text);
        });
        if (isNew) {
            firstCode.push_back(t);
            counts.push_back(0.0);
        }
        counts[found] += weight.empty() ? level[t] : weight[t];
        level[t] = static_cast<int>(found);
    }
}

} // namespace

bool DataModel::GetGroups(const Parallel::Report& progress)
{
    const int count = UBound(f_CategoricalVariable);
    if (UBound(f_Group) != count || UBound(f_Code) != count) {
        f_Group.assign(At(count) + 1, QStringVector());
        f_Groups.assign(At(count) + 1, 0);
        // Each variable's codes are sized by GetGroup: a row of codes copied into every
        // entry, the unused entry 0 too, cost two arrays of the observations' size more.
        f_Code.assign(At(count) + 1, CodeColumn());
        levelSources_.assign(At(count) + 1, LevelSource());
    }
    if (UBound(levelSources_) != count) levelSources_.assign(At(count) + 1, LevelSource());
    f_NonIndexVariables = 0;
    f_BinaryVariables = 0;
    const std::shared_ptr<const std::vector<bool>> slice = CountedSlice();
    std::vector<int> stale;
    for (int k = 1; k <= count; ++k)
        if (!LevelsStand(k, slice)) stale.push_back(k);
    // Each variable's levels are its own, so the variables are done side by side when
    // there are enough observations to be worth it.
    const int counting = static_cast<int>(stale.size());
    Parallel::Steps steps(std::int64_t{counting} * f_Observations, progress);
    const int slicedRun = SlicedRun();
    Parallel::ForEach(counting, [&](int i) {
        Parallel::PieceSteps piece(&steps, f_Observations);
        GetGroup(stale[At(i)], &piece, slicedRun, slice);
    }, WorthThreads(counting), &steps);
    if (steps.Stopped()) return false;
    UpdateVariableTally();
    return true;
}

std::shared_ptr<const std::vector<bool>> DataModel::CountedSlice()
{
    if (!countedSlice_ || *countedSlice_ != f_Sliced) countedSlice_ = std::make_shared<const std::vector<bool>>(f_Sliced);
    return countedSlice_;
}

bool DataModel::LevelsStand(int k, const std::shared_ptr<const std::vector<bool>>& slice) const
{
    if (k < 1 || k > UBound(levelSources_) || k > UBound(f_Categorical) || k > UBound(f_Groups)) return false;
    const LevelSource& source = levelSources_[At(k)];
    return source.Observations == f_Observations && source.Slice == slice && source.Counts == f_Count.Entries() &&
           f_Categorical[At(k)].Holds(source.Texts);
}

void DataModel::TakeLevels(DataModel& part)
{
    f_Group = std::move(part.f_Group);
    f_Groups = std::move(part.f_Groups);
    f_Code = std::move(part.f_Code);
    levelSources_ = std::move(part.levelSources_);
    countedSlice_ = std::move(part.countedSlice_);
}

int DataModel::SlicedRun() const
{
    const auto first = f_Sliced.size() > 1 ? f_Sliced.begin() + 1 : f_Sliced.end();
    return static_cast<int>(std::find(first, f_Sliced.end(), false) - first);
}

void DataModel::GetGroup(int k, Parallel::PieceSteps* steps)
{
    if (UBound(levelSources_) < UBound(f_Group)) levelSources_.resize(f_Group.size());
    GetGroup(k, steps, SlicedRun(), CountedSlice());
}

void DataModel::GetGroup(int k, Parallel::PieceSteps* steps, int slicedRun,
                         const std::shared_ptr<const std::vector<bool>>& slice)
{
    if (k < 1 || k > UBound(f_Group) || k > UBound(f_Categorical) || k > UBound(f_Code)) return;
    // Not counted whole (stopped on the way), the levels stand on nothing.
    if (k <= UBound(levelSources_)) levelSources_[At(k)] = LevelSource();
    const CategoricalColumn& texts = f_Categorical[At(k)];
    const int observations = f_Observations;
    // Only observations up to here can be included (a text inside the slice).
    const int last = std::min({observations, UBound(texts), UBound(f_Sliced)});
    const std::vector<bool>& sliced = f_Sliced;
    // The code of observation j when it is included, else 0. With every observation
    // included (nothing sliced out, as after opening) the codes are read as they lie.
    const std::uint32_t* const viewCodes = texts.CodeData();
    // With the data set's counts, a row counted 0 is no observation of any level, and a
    // level counts the observations its rows stand for.
    // Read through a const column: reading never copies the counts shared with the sheet.
    const NumberColumn& countOf = f_Count;
    const bool counted = !countOf.empty();
    const auto standsFor = [&](int j) { return j < static_cast<int>(countOf.size()) ? countOf[At(j)] : 0.0; };
    const auto included = [&](int j) -> std::uint32_t {
        return j <= last && sliced[At(j)] && (!counted || standsFor(j) > 0) ? viewCodes[j] : 0;
    };
    const bool everyIncluded = last == observations && slicedRun >= last && !counted;
    // A pass over the observations (visit(j, included code)), by blocks, the steps told
    // between them; false when they stopped it.
    constexpr int block = static_cast<int>(Parallel::PieceSteps::Block);
    const auto pass = [&](auto&& visit) {
        for (int start = 1; start <= observations; start += block) {
            if (steps && !steps->At(start - 1)) return false;
            const int end = std::min(observations - start, block - 1) + start;
            if (everyIncluded) {
                for (int j = start; j <= end; ++j) visit(j, viewCodes[j]);
            } else {
                for (int j = start; j <= end; ++j) visit(j, included(j));
            }
        }
        return true;
    };
    // The included observations of each of the column's distinct texts, and the texts in
    // order of first inclusion; each text is then looked up once, not once per observation.
    // (An identifier's arrays, a slot per row, are many pages each: on large pages they
    // fault a few hundred times less.)
    std::vector<int> level; // by code: its count, then its level
    LargePages::Reserve(level, texts.Texts() + 1);
    level.resize(texts.Texts() + 1, 0);
    std::vector<std::uint32_t> order; // from 1
    LargePages::Reserve(order, texts.Texts() + 1);
    order.push_back(0);
    std::vector<double> weight; // by code: the observations its rows stand for, with counts
    if (counted) weight.resize(texts.Texts() + 1, 0.0);
    if (!pass([&](int j, std::uint32_t t) {
            if (t == 0) return;
            if (level[t]++ == 0) order.push_back(t);
            if (counted) weight[t] += standsFor(j);
        }))
        return;
    // Levels numbered in order of first appearance; the dictionary is keyed by the system's
    // text equality, so a label is the form of its first included observation. Texts known
    // to be pairwise unequal are each a level of their own, so then no text is looked up
    // and each level's first code is the code itself.
    const bool unequal = texts.TextsUnequal();
    std::vector<std::uint32_t> firstCode{0};
    std::vector<double> counts{0.0};
    if (unequal) {
        LargePages::Reserve(counts, order.size());
        counts.resize(order.size());
        for (std::size_t i = 1; i < order.size(); ++i) {
            counts[i] = counted ? weight[order[i]] : level[order[i]];
            level[order[i]] = static_cast<int>(i);
        }
    } else {
        firstCode.reserve(order.size());
        counts.reserve(order.size());
        LevelsByText(texts, order, level, firstCode, counts, weight);
    }
    const std::vector<std::uint32_t>& levelCode = unequal ? order : firstCode;
    const int n = UBound(levelCode);
    std::vector<int> final = LevelOrder::DescendingLevels(std::move(counts));
    QStringVector& group = f_Group[At(k)];
    // Every name is written anew, into a fresh array: a part or popup sharing the old one
    // keeps it, and many old ones are let go of beside the window.
    if (group.Name.size() > kTextsLetGoBeside) LetGoBeside(std::exchange(group.Name, SharedColumn<QString>()));
    std::vector<QString> names;
    LargePages::Reserve(names, At(n) + 1);
    Redim(names, n);
    for (int i = 1; i <= n; ++i) names[At(final[At(i)])] = texts.TextOfCode(levelCode[At(i)]);
    // "No" always stands before "Yes" when these are the only two levels, each under the
    // label the data give it ("no" stays "no").
    if (n == 2 && Text::Equals(names[1], u"Yes") && Text::Equals(names[2], u"No")) {
        std::swap(names[1], names[2]);
        for (int i = 1; i <= n; ++i) final[At(i)] = 3 - final[At(i)];
    }
    group.Name = SharedColumn<QString>(std::move(names));
    group.Chosen = false; // counted afresh: the document puts a chosen order back
    for (std::size_t i = 1; i < order.size(); ++i) level[order[i]] = final[At(level[order[i]])];
    // The codes are written whole into a fresh array on large pages: writing over the old
    // one faults it in a small page at a time wherever its pages are not yet this
    // process's own (a forked process's, or given back), each fault stopping every thread.
    std::vector<int> code;
    LargePages::Reserve(code, At(observations) + 1);
    code.resize(At(observations) + 1);
    int* const codes = code.data();
    if (!pass([&](int j, std::uint32_t t) { codes[j] = level[t]; })) return;
    f_Code[At(k)] = std::move(code);
    f_Groups[At(k)] = n;
    if (k <= UBound(levelSources_)) levelSources_[At(k)] = {texts.Noted(), slice, countOf.Entries(), observations};
}

int DataModel::GroupID(int k, const QString& label) const
{
    if (k < 1 || k > UBound(f_Group)) return 0;
    const QStringVector& group = f_Group[At(k)];
    for (int i = 1; i <= group.Number(); ++i)
        if (Text::Equals(group.Name[At(i)], label)) return i;
    return 0;
}

void DataModel::Names(int k, std::vector<QString>& labels) const
{
    const int n = (k >= 1 && k <= UBound(f_Groups) && k <= UBound(f_Group)) ? f_Groups[At(k)] : 0;
    if (labels.empty()) labels.emplace_back();
    Redim(labels, n);
    for (int i = 1; i <= n; ++i) labels[At(i)] = f_Group[At(k)].Name[At(i)];
}

bool DataModel::IndexVariable(int k) const
{
    if (k < 1 || k > UBound(f_Groups)) return false;
    return f_Groups[At(k)] > 0.9 * static_cast<double>(f_Observations) && f_Observations > 10;
}

bool DataModel::NamesSlicedObservations(int k) const
{
    if (IndexVariable(k)) return true;
    if (k < 1 || k > UBound(f_Groups) || k > UBound(f_Code)) return false;
    const CodeColumn& code = f_Code[At(k)];
    const int last = std::min(f_Observations, UBound(code));
    int holding = 0; // rows in the slice with a value: code 0 is an empty cell or a row sliced out
    for (int j = 1; j <= last; ++j)
        if (code[At(j)] != 0) ++holding;
    return f_Groups[At(k)] > 0.9 * static_cast<double>(holding) && holding > 10;
}

void DataModel::UpdateVariableTally()
{
    f_NonIndexVariables = 0;
    f_BinaryVariables = 0;
    const int count = std::min(UBound(f_CategoricalVariable), std::min(UBound(f_Groups), UBound(f_TreatAsCategorical)));
    for (int k = 1; k <= count; ++k) {
        if (!f_TreatAsCategorical[At(k)]) continue;
        if (!IndexVariable(k)) ++f_NonIndexVariables;
        if (f_Groups[At(k)] == 2) ++f_BinaryVariables;
    }
}

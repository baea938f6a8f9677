// The levels of the categorical variables: labels in level order, level counts, the level
// code of every observation and the tallies of non-index and two-level variables.
#include "model/DataModel.h"
#include "model/LevelOrder.h"
#include "model/HashSlots.h"
#include "model/QtText.h"

#include "numerics/Arrays.h"
#include "numerics/Parallel.h"

#include <algorithm>
#include <utility>


using Arrays::At;

namespace {

// The level of text t among the levels so far (each kept as the code of its first text),
// under the system's text equality; a new level when no earlier text equals it.
std::pair<std::uint32_t, bool> LevelOfText(HashSlots& levels, const CategoricalColumn& texts,
                                           const std::vector<std::uint32_t>& firstCode, std::uint32_t t)
{
    const QString& text = texts.TextOfCode(t);
    return levels.Insert(Text::FoldedHash()(text),
                         [&](std::uint32_t n) { return Text::Equals(texts.TextOfCode(firstCode[n]), text); });
}

} // namespace

bool DataModel::GetGroups(const Parallel::Report& progress)
{
    const int count = UBound(CategoricalVariable);
    if (UBound(Group) != count || UBound(Code) != count) {
        Group.assign(At(count) + 1, QStringVector());
        Groups.assign(At(count) + 1, 0);
        // Each variable's codes are sized by GetGroup: a row of codes copied into every
        // entry, the unused entry 0 too, cost two arrays of the observations' size more.
        Code.assign(At(count) + 1, std::vector<int>());
    }
    NonIndexVariables = 0;
    BinaryVariables = 0;
    // Each variable's levels are its own, so the variables are done side by side when
    // there are enough observations to be worth it.
    Parallel::Steps steps(std::int64_t{count} * Observations, progress);
    Parallel::ForEach(count, [&](int i) {
        Parallel::PieceSteps piece(&steps, Observations);
        GetGroup(i + 1, &piece);
    }, WorthThreads(count), &steps);
    if (steps.Stopped()) return false;
    UpdateVariableTally();
    return true;
}

void DataModel::GetGroup(int k, Parallel::PieceSteps* steps)
{
    if (k < 1 || k > UBound(Group) || k > UBound(Categorical) || k > UBound(Code)) return;
    std::vector<int>& code = Code[At(k)];
    if (UBound(code) != Observations) code.assign(At(Observations) + 1, 0);
    const CategoricalColumn& texts = Categorical[At(k)];
    // Levels numbered in order of first appearance; the dictionary is keyed by the system's
    // text equality, so a label is the form of its first included observation. Each of the
    // column's distinct texts is looked up once, at its first included observation.
    // Each level is kept as the code of its first text, so a column of many distinct texts
    // (an identifier) is indexed without a second list of its texts; the index is gone
    // before the labels are written. Texts known to be pairwise unequal are each a level of
    // their own, so then no text is looked up (nor the index made).
    const bool codesAreLevels = texts.TextsUnequal();
    std::vector<std::uint32_t> firstCode{0};
    std::vector<double> counts(1, 0.0);
    {
        constexpr int unseen = -1;
        std::vector<int> levelOfCode(texts.Texts() + 1, unseen);
        HashSlots levels(codesAreLevels ? 0 : texts.Texts());
        firstCode.reserve(texts.Texts() + 1);
        counts.reserve(texts.Texts() + 1);
        const int rows = std::min(Observations, UBound(texts));
        for (int j = 1; j <= Observations; ++j) {
            if (steps && !steps->At(j - 1)) return;
            const std::uint32_t t = j <= rows ? texts.CodeAt(At(j)) : 0;
            const bool included = t != 0 && j <= UBound(Sliced) && Sliced[At(j)];
            if (!included) {
                code[At(j)] = 0;
                continue;
            }
            int& level = levelOfCode[t];
            if (level == unseen) {
                const auto [c, isNew] = codesAreLevels ? std::pair{static_cast<std::uint32_t>(firstCode.size()), true}
                                                       : LevelOfText(levels, texts, firstCode, t);
                if (isNew) {
                    firstCode.push_back(t);
                    counts.push_back(0.0);
                }
                level = static_cast<int>(c);
            }
            counts[At(level)] += 1.0;
            code[At(j)] = level;
        }
    }
    const int n = UBound(firstCode);
    const std::vector<int> final = LevelOrder::DescendingLevels(std::move(counts));
    QStringVector& group = Group[At(k)];
    Redim(group.Name, n);
    for (int i = 1; i <= n; ++i) group.Name[At(final[At(i)])] = texts.TextOfCode(firstCode[At(i)]);
    for (int j = 1; j <= Observations; ++j) {
        if (steps && !steps->At(j - 1)) return;
        if (code[At(j)] > 0) code[At(j)] = final[At(code[At(j)])];
    }
    // "No" always stands before "Yes" when these are the only two levels.
    if (n == 2 && Text::Equals(group.Name[1], u"Yes") && Text::Equals(group.Name[2], u"No")) {
        group.Name[1] = QStringLiteral("No");
        group.Name[2] = QStringLiteral("Yes");
        for (int j = 1; j <= Observations; ++j)
            if (code[At(j)] > 0) code[At(j)] = 3 - code[At(j)];
    }
    Groups[At(k)] = n;
}

int DataModel::GroupID(int k, const QString& label) const
{
    if (k < 1 || k > UBound(Group)) return 0;
    const QStringVector& group = Group[At(k)];
    for (int i = 1; i <= group.Number(); ++i)
        if (Text::Equals(group.Name[At(i)], label)) return i;
    return 0;
}

void DataModel::Names(int k, std::vector<QString>& labels) const
{
    const int n = (k >= 1 && k <= UBound(Groups) && k <= UBound(Group)) ? Groups[At(k)] : 0;
    if (labels.empty()) labels.emplace_back();
    Redim(labels, n);
    for (int i = 1; i <= n; ++i) labels[At(i)] = Group[At(k)].Name[At(i)];
}

bool DataModel::IndexVariable(int k) const
{
    if (k < 1 || k > UBound(Groups)) return false;
    return Groups[At(k)] > 0.9 * static_cast<double>(Observations) && Observations > 10;
}

void DataModel::UpdateVariableTally()
{
    NonIndexVariables = 0;
    BinaryVariables = 0;
    const int count = std::min(UBound(CategoricalVariable), std::min(UBound(Groups), UBound(TreatAsCategorical)));
    for (int k = 1; k <= count; ++k) {
        if (!TreatAsCategorical[At(k)]) continue;
        if (!IndexVariable(k)) ++NonIndexVariables;
        if (Groups[At(k)] == 2) ++BinaryVariables;
    }
}

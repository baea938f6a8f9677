#include "document/LevelCount.h"

#include "numerics/Arrays.h"
#include "numerics/Parallel.h"

#include <algorithm>
#include <utility>

using Arrays::At;

std::shared_ptr<const TextIndex> SliceLabelsOf(const CategoricalColumn& texts, int rows)
{
    // Each distinct text of the column is looked up once, at its first observation, not
    // once per observation (a million rows of half a million values), into an index sized
    // for them all at once.
    rows = std::min(rows, UBound(texts));
    const std::uint32_t* codes = texts.CodeData();
    std::vector<char> seen(static_cast<std::size_t>(texts.Texts()) + 1, 0);
    std::vector<std::uint32_t> firsts;
    for (int j = 1; j <= rows; ++j) {
        const std::uint32_t code = codes[j];
        if (code == 0 || code > texts.Texts() || seen[code]) continue;
        seen[code] = 1;
        if (!texts.TextOfCode(code).isEmpty()) firsts.push_back(code);
    }
    auto labels = std::make_shared<TextIndex>(firsts.size());
    for (const std::uint32_t code : firsts) labels->Insert(texts.TextOfCode(code));
    return labels;
}

LevelCount::LevelCount(DataModel part, std::vector<Labels> labels) : part_(std::move(part)), labels_(std::move(labels)) {}

double LevelCount::Cells() const
{
    return static_cast<double>(part_.Observations()) * UBound(part_.CategoricalVariable());
}

bool LevelCount::Run(const std::atomic<bool>& stop, const std::function<void(double)>& tell)
{
    // The labels, a pass over one column's rows each, take a small part of the whole.
    const double countShare = labels_.empty() ? 1.0 : 0.8;
    const auto stopped = [&] { return stop.load(std::memory_order_relaxed) || stopped_.load(std::memory_order_relaxed); };
    const Parallel::Report progress = [&](double done) {
        if (tell) tell(done * countShare);
        return !stopped();
    };
    if (!part_.GetGroups(progress) || stopped()) return false;
    for (Labels& listed : labels_) {
        if (stopped()) return false;
        listed.Read = SliceLabelsOf(listed.Texts, listed.Rows);
    }
    if (tell) tell(1.0);
    return !stopped();
}

bool LevelCount::Fits(const DataModel& model) const
{
    if (model.Observations() != part_.Observations() || model.Categorical().size() != part_.Categorical().size())
        return false;
    for (std::size_t k = 1; k < model.Categorical().size(); ++k)
        if (!model.Categorical()[k].SharesWith(part_.Categorical()[k])) return false;
    return true;
}

// The order of a document's levels: an order given level by level, and the order the user
// chose kept by label through every change that counts the levels anew (a sort, a slice,
// a typed cell, a column written), which would otherwise order them by their counts.
#include "document/DataDocument.h"

#include "model/QtText.h"
#include "numerics/Arrays.h"

#include <algorithm>
#include <unordered_map>

using Arrays::At;

namespace {

struct SameText {
    bool operator()(const QString& a, const QString& b) const { return Text::Equals(a, b); }
};

} // namespace

void DataDocument::ApplyLevelOrder(int v, const std::vector<int>& newLevel, const std::vector<QString>& labels)
{
    if (v < 1 || v > UBound(model_.Code()) || v > UBound(model_.Group())) return;
    const int levels = UBound(newLevel);
    std::vector<int>& codes = model_.f_Code[At(v)].Writable();
    for (int i = 1; i <= model_.Observations() && i <= UBound(codes); ++i) {
        int& code = codes[At(i)];
        if (code >= 1 && code <= levels) code = newLevel[At(code)];
    }
    // Copied first while a popup or part lists them, which keeps the old ones.
    std::vector<QString>& names = model_.f_Group[At(v)].Name.Writable();
    for (int k = 1; k <= levels && k <= UBound(names) && k <= UBound(labels); ++k) names[At(k)] = labels[At(k)];
}

const std::vector<QString>& DataDocument::ChosenOrder(int c) const
{
    static const std::vector<QString> none;
    return c >= 1 && c <= UBound(chosenOrders_) ? chosenOrders_[At(c)] : none;
}

void DataDocument::SetChosenOrder(int c, std::vector<QString> labels)
{
    if (c < 1) return;
    if (c > UBound(chosenOrders_)) Redim(chosenOrders_, c);
    std::vector<QString> order = UBound(labels) >= 1 ? std::move(labels) : std::vector<QString>{};
    // The levels as they stand may be in the order given before, which putting this one on
    // them would not undo: they are counted again first.
    if (order != chosenOrders_[At(c)]) model_.ForgetLevels(model_.CategoricalOfColumn(c));
    chosenOrders_[At(c)] = std::move(order);
}

std::vector<int> DataDocument::SliceLabelOrder(int c, const TextIndex& labels) const
{
    const std::vector<QString>& chosen = ChosenOrder(c);
    if (UBound(chosen) < 1) return {};
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(labels.Size()));
    std::vector<char> placed(static_cast<std::size_t>(labels.Size()) + 1, 0);
    for (int i = 1; i <= UBound(chosen); ++i)
        if (const int number = labels.Find(chosen[At(i)]); number >= 1 && !placed[At(number)]) {
            placed[At(number)] = 1;
            order.push_back(number);
        }
    for (int number = 1; number <= labels.Size(); ++number)
        if (!placed[At(number)]) order.push_back(number);
    return order;
}

void DataDocument::CountLevels(int c)
{
    const int k = model_.CategoricalOfColumn(c);
    if (k < 1) return;
    model_.GetGroup(k);
    KeepChosenOrder(c);
}

void DataDocument::KeepChosenOrder(int c) { OrderLevels(model_.CategoricalOfColumn(c), ChosenOrder(c)); }

void DataDocument::OrderLevels(int k, const std::vector<QString>& chosen)
{
    if (UBound(chosen) < 1 || k < 1 || k > UBound(model_.Groups()) || k > UBound(model_.Group())) return;
    model_.f_Group[At(k)].Chosen = true;
    const std::vector<QString>& names = model_.Group()[At(k)].Name;
    const int levels = std::min(model_.Groups()[At(k)], UBound(names));
    if (levels < 2) return;
    std::unordered_map<QString, int, Text::FoldedHash, SameText> place;
    for (int i = 1; i <= UBound(chosen); ++i) place.emplace(chosen[At(i)], i);
    const auto rank = [&](int level) {
        const auto found = place.find(names[At(level)]);
        return found == place.end() ? UBound(chosen) + 1 : found->second;
    };
    // The levels as they are to stand: chosen labels by their place, the others after them
    // in the order counted.
    std::vector<int> order(At(levels));
    for (int i = 0; i < levels; ++i) order[At(i)] = i + 1;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rank(a) < rank(b); });
    std::vector<int> newLevel(At(levels) + 1, 0);
    std::vector<QString> labels(At(levels) + 1);
    bool moved = false;
    for (int i = 1; i <= levels; ++i) {
        const int old = order[At(i - 1)];
        newLevel[At(old)] = i;
        labels[At(i)] = names[At(old)];
        moved = moved || old != i;
    }
    if (moved) ApplyLevelOrder(k, newLevel, labels);
}

void DataDocument::KeepChosenOrders()
{
    for (int c = 1; c <= UBound(chosenOrders_) && c <= UBound(model_.Variable()); ++c) KeepChosenOrder(c);
}

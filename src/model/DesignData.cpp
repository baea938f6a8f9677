/*
 * Collects the arrays a model's design reads into tables indexed by the data model's own variable
 * numbers. The constructor sizes the tables, sets up storage for the chosen holding, then calls
 * Take for the response and for each variable of each term. Take fills a slot with a pointer,
 * either into the data or into the snapshot's own vectors, and LevelCode and HasNumber treat a
 * null slot as a variable that was not taken.
 */
#include "model/DesignData.h"

#include "model/DataModel.h"
#include "model/ModelClass.h"

#include "numerics/Arrays.h"

#include <algorithm>

namespace ModelTerms {

using Arrays::At;

DesignData::DesignData(const ModelClass& model, const DataModel& data, int response, Holding holding, bool numericResponse)
    : holding_(holding), observations_(data.Observations())
{
    codes_.assign(data.Code().size(), nullptr);
    present_.assign(data.Present().size(), nullptr);
    numbers_.assign(data.Continuous().size(), nullptr);
    numberCount_.assign(data.Continuous().size(), 0);
    if (holding == Holding::Snapshot) {
        ownSliced_ = data.Sliced();
        sliced_ = &ownSliced_;
        // Room for every variable, so that no array taken moves when the next is.
        ownCodes_.reserve(data.Code().size());
        ownPresent_.reserve(data.Present().size());
        ownNumbers_.reserve(data.Continuous().size());
    } else {
        sliced_ = &data.Sliced();
    }
    // A response of 0 adds nothing, since Take returns at once for an id below 1.
    Take(data, response, !numericResponse);
    const int terms = std::min(model.Variables, UBound(model.Variable));
    for (int t = 1; t <= terms; ++t) {
        const auto& ids = model.Variable[At(t)].Element;
        for (int k = 1; k <= UBound(ids); ++k) Take(data, ids[At(k)], model.Categorical[At(t)].Element[At(k)]);
    }
}

void DesignData::Take(const DataModel& data, int id, bool categorical)
{
    if (id < 1) return;
    if (categorical) {
        // A variable named by several terms is taken once. This also keeps the pushes within the
        // reserved room; a reallocation would leave the pointers already stored dangling.
        if (id > UBound(codes_) || codes_[At(id)]) return;
        if (holding_ == Holding::Borrowed) {
            codes_[At(id)] = &data.Code()[At(id)];
        } else {
            ownCodes_.push_back(data.Code()[At(id)]); // shared, not copied
            codes_[At(id)] = &ownCodes_.back();
        }
        return;
    }
    if (id > UBound(present_) || id > UBound(numbers_) || numbers_[At(id)]) return;
    if (holding_ == Holding::Borrowed) {
        present_[At(id)] = &data.Present()[At(id)];
        numbers_[At(id)] = data.Continuous()[At(id)].data();
    } else {
        ownPresent_.push_back(data.Present()[At(id)]);
        present_[At(id)] = &ownPresent_.back();
        ownNumbers_.push_back(data.Continuous()[At(id)]); // shared, not copied
        numbers_[At(id)] = ownNumbers_.back().data();
    }
    // Number checks no bounds, so callers rely on HasNumber, which tests against this count.
    numberCount_[At(id)] = data.Continuous()[At(id)].size();
}

int DesignData::LevelCode(int id, int j) const
{
    if (id < 1 || id > UBound(codes_) || !codes_[At(id)]) return 0;
    const CodeColumn& codes = *codes_[At(id)];
    return j >= 0 && At(j) < codes.size() ? codes[At(j)] : 0;
}

bool DesignData::HasNumber(int id, int j) const
{
    if (id < 1 || id > UBound(present_) || !present_[At(id)] || j < 0) return false;
    const std::vector<bool>& present = *present_[At(id)];
    return At(j) < present.size() && present[At(j)] && At(j) < numberCount_[At(id)];
}

} // namespace ModelTerms

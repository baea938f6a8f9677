#pragma once
// What a model's design reads of a data set (ModelTerms::DesignMatrix), held apart from it:
// the slice flags and, for each variable the model's terms or its response name, a numeric
// variable's values and presence flags or a categorical variable's level codes (0 where an
// observation has no text or is sliced out).
//
// Borrowed, it reads the data's own arrays in place: the data must outlive it unchanged. As
// a snapshot it keeps its own: the numbers shared with the data until either side writes
// (NumberColumn, CodeColumn), the flags copied, only for the variables named. A snapshot
// taken on the window's thread can then be read on another while the data are edited.
#include "model/CodeColumn.h"
#include "model/NumberColumn.h"

#include <cstddef>
#include <memory>
#include <vector>

class DataModel;
class ModelClass;

namespace ModelTerms {

class DesignData {
public:
    enum class Holding { Borrowed, Snapshot };

    // The arrays model reads of data, and those of the response (0: none), a categorical
    // variable or, with numericResponse, a numeric one.
    DesignData(const ModelClass& model, const DataModel& data, int response, Holding holding, bool numericResponse = false);
    // It points into itself.
    DesignData(const DesignData&) = delete;
    DesignData& operator=(const DesignData&) = delete;

    static std::shared_ptr<const DesignData> Snapshot(const ModelClass& model, const DataModel& data, int response = 0,
                                                      bool numericResponse = false)
    {
        return std::make_shared<const DesignData>(model, data, response, Holding::Snapshot, numericResponse);
    }

    int Observations() const { return observations_; }
    bool Sliced(int j) const { return static_cast<std::size_t>(j) < sliced_->size() && (*sliced_)[static_cast<std::size_t>(j)]; }
    // Observation j's level code of categorical variable id; 0 when it has none (or the
    // variable was not named).
    int LevelCode(int id, int j) const;
    // Whether observation j has a value of numeric variable id, and the value.
    bool HasNumber(int id, int j) const;
    double Number(int id, int j) const { return numbers_[static_cast<std::size_t>(id)][static_cast<std::size_t>(j)]; }

private:
    void Take(const DataModel& data, int id, bool categorical);

    Holding holding_;
    int observations_ = 0;
    const std::vector<bool>* sliced_ = nullptr;
    // By variable index (0 and the variables not named: empty).
    std::vector<const CodeColumn*> codes_;
    std::vector<const std::vector<bool>*> present_;
    std::vector<const double*> numbers_;
    std::vector<std::size_t> numberCount_;

    // A snapshot's own arrays (reserved for every variable first: the pointers above are
    // into them).
    std::vector<bool> ownSliced_;
    std::vector<CodeColumn> ownCodes_;
    std::vector<std::vector<bool>> ownPresent_;
    std::vector<NumberColumn> ownNumbers_;
};

} // namespace ModelTerms

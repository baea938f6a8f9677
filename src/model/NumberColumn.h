#pragma once
// One numeric variable's values by observation, used from index 1 like the model's other
// arrays (element 0 exists and is ignored). It reads like a std::vector<double>: column[j]
// is observation j's value, and the column converts to a const std::vector<double>& for
// code that takes a whole column.
//
// The values are shared, not copied: the classification hands the model the sheet column's
// own numbers (CellColumn keeps them from index 1 for this), so a large table holds each
// double once. Whichever side writes first takes a copy of its own, so a write through the
// model never reaches the sheet and an edit of the sheet never reaches the model behind its
// back. Writing goes through the non-const column[j], which makes that copy on its first
// use: code that only reads should read through a const column (a const DataModel& or
// `const auto& values = model.Continuous()[v]`), which never copies.
#include "model/CopyOnWrite.h"
#include "model/Reordering.h"

#include <memory>
#include <utility>
#include <vector>

class NumberColumn {
public:
    NumberColumn() : values_(std::make_shared<std::vector<double>>()) {}
    // The values of a plain array (element 0 ignored), or size values.
    NumberColumn(std::vector<double> values) : values_(std::make_shared<std::vector<double>>(std::move(values))) {}
    NumberColumn(std::size_t size, double value) : NumberColumn(std::vector<double>(size, value)) {}
    // Values shared with their owner until either side writes; null reads as empty.
    static NumberColumn Shared(std::shared_ptr<std::vector<double>> values)
    {
        NumberColumn column;
        if (values) column.values_ = std::move(values);
        return column;
    }

    // Whether the values are those given (a sheet column's numbers), shared.
    bool Shares(const std::shared_ptr<std::vector<double>>& values) const { return values && values_ == values; }
    // Observation i + 1 takes the value of observation order[i] + 1 (a sort's new order); a
    // new array, so a holder that shared the old one keeps it.
    void Reorder(const std::vector<int>& order)
    {
        values_ = std::make_shared<std::vector<double>>(Reordering::Gathered(*values_, order, 1));
    }

    std::size_t size() const { return values_->size(); }
    bool empty() const { return values_->empty(); }
    const double& operator[](std::size_t j) const { return (*values_)[j]; }
    double& operator[](std::size_t j) { return Unshared(values_)[j]; }
    const double* data() const { return values_->data(); }
    std::vector<double>::const_iterator begin() const { return values_->begin(); }
    std::vector<double>::const_iterator end() const { return values_->end(); }
    operator const std::vector<double>&() const { return *values_; }

    // Values 1 .. size() - 1 as a plain array (found by argument lookup beside the same
    // helper for std::vector).
    friend std::vector<double> Items(const NumberColumn& column)
    {
        return column.empty() ? std::vector<double>() : std::vector<double>(column.begin() + 1, column.end());
    }
    friend bool operator==(const NumberColumn& a, const NumberColumn& b) { return *a.values_ == *b.values_; }
    friend bool operator==(const NumberColumn& a, const std::vector<double>& b) { return *a.values_ == b; }

private:
    std::shared_ptr<std::vector<double>> values_;
};

inline int UBound(const NumberColumn& column) { return static_cast<int>(column.size()) - 1; }

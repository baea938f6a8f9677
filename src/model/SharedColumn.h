#pragma once
// One variable's array by observation, used from index 1 like the model's other arrays
// (element 0 exists and is ignored). It reads like a std::vector<T>: column[j] is
// observation j's entry, and the column converts to a const std::vector<T>& for code that
// takes a whole column.
//
// The entries are shared, not copied: between the sheet's cells and the model (the numbers),
// and between the model and a part of it handed to another thread (numbers and level
// codes), so a large table holds each array once and a part costs no copy. Whichever side
// writes first takes a copy of its own, so a write through one owner never reaches another.
// Writing goes through the non-const column[j], which makes that copy on its first use: code
// that only reads should read through a const column (a const DataModel& or
// `const auto& values = model.Continuous()[v]`), which never copies.
#include "model/CopyOnWrite.h"
#include "model/Reordering.h"
#include "numerics/Arrays.h"

#include <memory>
#include <utility>
#include <vector>

template <class T>
class SharedColumn {
public:
    SharedColumn() : values_(std::make_shared<std::vector<T>>()) {}
    // The entries of a plain array (element 0 ignored), or size entries.
    SharedColumn(std::vector<T> values) : values_(std::make_shared<std::vector<T>>(std::move(values))) {}
    SharedColumn(std::size_t size, T value) : SharedColumn(std::vector<T>(size, value)) {}
    // Entries shared with their owner until either side writes; null reads as empty.
    static SharedColumn Shared(std::shared_ptr<std::vector<T>> values)
    {
        SharedColumn column;
        if (values) column.values_ = std::move(values);
        return column;
    }

    // Whether the entries are those given (a sheet column's numbers), shared.
    bool Shares(const std::shared_ptr<std::vector<T>>& values) const { return values && values_ == values; }
    // The entries as they are now, shared: a write through this column copies them first.
    std::shared_ptr<const std::vector<T>> Entries() const { return values_; }
    // Whether the two share their entries (neither has written since one was copied).
    bool SharesWith(const SharedColumn& other) const { return values_ == other.values_; }
    // Observation i + 1 takes the entry of observation order[i] + 1 (a sort's new order); a
    // new array, so a holder that shared the old one keeps it.
    void Reorder(const std::vector<int>& order)
    {
        values_ = std::make_shared<std::vector<T>>(Reordering::Gathered(*values_, order, 1));
    }
    // The array for writing, a copy first while another owner shares it.
    std::vector<T>& Writable() { return Unshared(values_); }
    std::size_t size() const { return values_->size(); }
    bool empty() const { return values_->empty(); }
    const T& operator[](std::size_t j) const { return (*values_)[j]; }
    T& operator[](std::size_t j) { return Unshared(values_)[j]; }
    const T* data() const { return values_->data(); }
    typename std::vector<T>::const_iterator begin() const { return values_->begin(); }
    typename std::vector<T>::const_iterator end() const { return values_->end(); }
    operator const std::vector<T>&() const { return *values_; }
    const std::vector<T>& Values() const { return *values_; }

    // Entries 1 .. size() - 1 as a plain array (found by argument lookup beside the same
    // helper for std::vector).
    friend std::vector<T> Items(const SharedColumn& column)
    {
        return column.empty() ? std::vector<T>() : std::vector<T>(column.begin() + 1, column.end());
    }
    friend bool operator==(const SharedColumn& a, const SharedColumn& b) { return *a.values_ == *b.values_; }
    friend bool operator==(const SharedColumn& a, const std::vector<T>& b) { return *a.values_ == b; }

private:
    std::shared_ptr<std::vector<T>> values_;
};

template <class T>
int UBound(const SharedColumn<T>& column)
{
    return static_cast<int>(column.size()) - 1;
}

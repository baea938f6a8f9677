#pragma once
// A window's derivation from its data, run beside the window once the data are large. The
// window names the variables its derivation reads and gives a pure computation of a model;
// from BesideRows observations on, the computation runs on Qt's thread pool (BesideWork) on
// a part of the model holding only those variables (DataModel::Part, whose columns are
// shared copy on write, so the sheet can be edited meanwhile), and below it at once on the
// window's thread, on the model itself, shown without a thread's round trip. One path for
// both: the same computation, given a model.
//
// A result reaches show only while it is the window's current work and the data are still
// at the revision it was computed from; otherwise again runs instead, to derive afresh (the
// change that raised the revision normally starts new work first, which stops this one).
#include "data/DataSource.h"
#include "model/DataModel.h"
#include "beside/BesideWork.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace SnapshotWork {

// Observations from which a derivation runs beside its window.
inline constexpr int BesideRows = 50000;

// The variables of a model named by their kind's indices, as Start takes them.
struct Variables {
    std::vector<int> Numerics;
    std::vector<int> Categoricals;
};

// The variables of the columns a window's popups keep (0 for none): each column's numeric
// and categorical variable, whichever it is (a column of numbers treated as a group is both).
inline Variables OfColumns(const DataModel& data, std::initializer_list<int> columns)
{
    Variables named;
    for (const int c : columns) {
        if (const int b = data.NumericOfColumn(c); b >= 1) named.Numerics.push_back(b);
        if (const int k = data.CategoricalOfColumn(c); k >= 1) named.Categoricals.push_back(k);
    }
    return named;
}

// Starts compute on the data's model as it stands (the numeric and categorical variables it
// reads named by index from 1), stopping the work's older derivation. knownLong sends it
// beside whatever the number of observations (a computation long for its own reasons).
template <class Result>
void Start(BesideWork& work, const DataSource& data, const std::vector<int>& numerics,
           const std::vector<int>& categoricals, const QString& what,
           std::function<Result(const DataModel&, BesideWork::Run&)> compute, std::function<void(Result&)> show,
           std::function<void()> again, bool knownLong = false)
{
    const std::uint64_t revision = data.Revision();
    const bool beside = knownLong || data.Model().Observations() >= BesideRows;
    std::function<Result(BesideWork::Run&)> step;
    if (beside) {
        auto part = std::make_shared<const DataModel>(data.Model().Part(numerics, categoricals, false));
        step = [part, compute = std::move(compute)](BesideWork::Run& run) { return compute(*part, run); };
    } else {
        step = [&data, compute = std::move(compute)](BesideWork::Run& run) { return compute(data.Model(), run); };
    }
    work.Start<Result>(
        what, std::move(step),
        [&data, revision, show = std::move(show), again = std::move(again)](Result& result) {
            if (data.Revision() != revision) again();
            else show(result);
        },
        beside);
}

} // namespace SnapshotWork

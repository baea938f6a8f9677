#pragma once
// The multiple regression window's fit as a pure step, run beside the window (BesideWork):
// from a snapshot of the columns its terms and response read (ModelTerms::DesignData) it takes
// the design (the cases inside the slice with the response and every term), the least-squares
// fit (FitMultiple) and the fit's values by observation for the residuals; with the model of
// every row of the terms list, that model's residual mean square too. With the data set's
// counts each case stands for its row's count of observations, a row counted 0 is no case. It
// reads nothing else, so the data may be edited meanwhile; once stop holds true it ends
// within a block of cases.
#include "analyses/MultipleRegressionReport.h"
#include "model/ModelClass.h"
#include "model/NumberColumn.h"

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace ModelTerms {
class DesignData;
}

namespace Regression {

struct FitInput {
    std::shared_ptr<const ModelClass> Model;
    // The columns of Model's terms (of Full's when given) and of the numeric Response.
    std::shared_ptr<const ModelTerms::DesignData> Columns;
    int Response = 0;
    bool Constant = false; // the constant's row is ticked
    std::shared_ptr<const ModelClass> Full; // every row of the list; null: its mean square not wanted
    // Each observation's count from index 1 (DataModel::Count, shared); empty without counts.
    NumberColumn Counts;
};

struct FitOutcome {
    bool Design = false;      // some case has the response and every term
    std::vector<int> Cases{0}; // the observation of each case, from 1
    std::vector<double> Y{0.0};
    std::vector<double> Counts; // each case's count, from 1; empty without counts
    std::optional<MultipleFit> Fit; // none for a model of no term
    std::optional<FullModelSquare> Full;
    // The fit's values by observation of the data (from 1); a case's Present is true.
    std::vector<double> Fits, Residuals, Leverages;
    std::vector<bool> Present;
};

// The fit of input; what it gives after a stop is to be thrown away.
FitOutcome FitTerms(const FitInput& input, const std::atomic<bool>* stop = nullptr);

} // namespace Regression

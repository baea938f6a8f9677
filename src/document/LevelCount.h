#pragma once
// The levels of every categorical variable counted again for a slice's new flags, as a step
// that reads only what it holds, so that it can run beside the windows: a part of the model
// (its categorical texts shared copy-on-write, the new slice flags) and the slice labels of
// the columns a slice window lists that have none kept yet. The document makes it, a view
// runs it, and the document takes its result in one go (DataDocument::LandCount) when
// nothing changed the texts counted meanwhile (Fits).
#include "model/CategoricalColumn.h"
#include "model/DataModel.h"
#include "model/TextIndex.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

// The labels of a categorical column as a slice lists them: in the order they first occur
// in its first rows rows, a missing one left out, each distinct text looked up once.
std::shared_ptr<const TextIndex> SliceLabelsOf(const CategoricalColumn& texts, int rows);

class LevelCount {
public:
    // A column whose slice labels the count reads too.
    struct Labels {
        int Column = 0;
        int Rows = 0;
        CategoricalColumn Texts;
        std::shared_ptr<const TextIndex> Read;
    };

    // part: the model's categorical variables with the new slice flags; labels: the columns
    // to list, Read still empty.
    LevelCount(DataModel part, std::vector<Labels> labels);

    // The cells the count reads: observations times categorical variables.
    double Cells() const;
    // Counts; tell hears the part done (0 to 1). False when stop was raised before the end.
    bool Run(const std::atomic<bool>& stop, const std::function<void(double)>& tell = {});
    // Whether model still holds the texts counted: the same observations and every
    // categorical variable sharing its arrays with the part.
    bool Fits(const DataModel& model) const;

    // The count is no longer wanted: Run ends at its next look.
    void Stop() { stopped_.store(true, std::memory_order_relaxed); }

    DataModel& Part() { return part_; }
    std::vector<Labels>& Listed() { return labels_; }

private:
    DataModel part_;
    std::vector<Labels> labels_;
    std::atomic<bool> stopped_{false};
};

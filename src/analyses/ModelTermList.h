#pragma once
// The term list of the multiple regression window, apart from its list box: one row per term
// the user can put into the model (the constant; each variable other than the response, a
// numeric one as one term, a categorical one as an indicator of every level but its
// reference level; the products the user composes), each kept as structure (its factors,
// and for a composed row the rows it is the product of), with its tick and its value at the
// point the prediction page evaluates. A row's text is only its label.
#include "data/ModelFactors.h"

#include <QString>

#include <vector>

class DataModel;

namespace Regression {

struct ModelRow {
    QString Text;
    ModelProduct Factors;
    bool Indicator = false;   // an indicator of one level: its value is 0 or 1
    std::vector<int> Sources; // a composed row: the rows (from 0) whose product it is
    double Value = 0.0;       // the term's value at the prediction point, full precision
    bool Ticked = false;
};

class ModelTermList {
public:
    std::vector<ModelRow> Rows;

    // "Constant" (value 1), then for each column of the data window other than the numeric
    // variable response, in column order: a categorical one's indicator rows for levels 1 to
    // k - 1 (value 0), a numeric one's row (value its mean over the present values inside the
    // slice). Nothing is ticked.
    void Build(const DataModel& data, int response);

    // The rows selected for the add button, row 0 left out, in row order.
    static std::vector<int> Factors(const std::vector<int>& selected);
    // The caption of the add button for that many selected factor rows, and whether it acts.
    static QString AddCaption(int factors);

    // Appends the product of the rows (the square of the one row when there is one), unticked:
    // its text is their texts joined by " * " (the one row's text and "^2"), its factors all of
    // theirs. Refused, and false, when a row already has that text or the count is not 1 or 2.
    bool Compose(const std::vector<int>& rows);

    // Exchanges an indicator row's level with the variable's first level that no indicator row
    // names (its reference level). False, changing nothing, for another row or no such level.
    bool ExchangeLevel(const DataModel& data, int row);

    // Recomputes every composed row's value from its sources, in row order.
    void UpdateValues();

    std::vector<ModelProduct> Products() const;
    std::vector<bool> Ticks() const;
};

} // namespace Regression

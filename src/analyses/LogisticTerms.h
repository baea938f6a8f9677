#pragma once
// The candidate terms of a logistic model, as the window's terms list shows them: the
// constant, one row per variable (or per level but the last of a categorical variable),
// then the squares and products the user adds. Each row keeps its structure (the factors
// the design multiplies and the rows whose values its X value multiplies) beside its text,
// so a variable named "a*b" or "x^2" is one factor and a composed row of any depth is the
// product of all its factors. Each row also keeps the value at which intervals and the
// curve are taken: the text shown and the number used, at full precision.
#include "data/ModelFactors.h"

#include <QString>

#include <vector>

class DataModel;

namespace Logistic {

enum class RowKind { Constant, Variable, Indicator, Composed };

struct TermRow {
    QString Text;
    RowKind Kind = RowKind::Variable;
    std::vector<TermFactor> Factors; // the factors the design multiplies; none for the constant
    std::vector<int> Parts;          // the variable and indicator rows whose values multiply
    QString Value;                   // the X value as shown
    double Number = 0;               // the X value as used
};

class TermList {
public:
    // The rows for the response variable named: "Constant", then every other variable in
    // the data window's order (indicators for one treated as categorical, its last level the
    // reference, else the variable with its mean).
    void Build(const DataModel& data, const QString& response);

    const std::vector<TermRow>& Rows() const { return rows_; }
    const TermRow& Row(int r) const { return rows_.at(static_cast<std::size_t>(r)); }
    int Count() const { return static_cast<int>(rows_.size()); }
    // The first row with exactly this text; -1 when none has it.
    int Find(const QString& text) const;
    bool Categorical(int r) const { return Row(r).Kind == RowKind::Indicator; }

    // Appends the square of row a, or the product of rows a and b (a before b); false, and
    // nothing added, when a row already has the new text or a row is the constant.
    bool AddSquare(int a);
    bool AddProduct(int a, int b);

    // Makes the indicator row r name its variable's reference level, so that its old level
    // becomes the reference; false, and nothing changed, when r is no indicator row or no
    // level is left for it.
    bool SwapLevel(const DataModel& data, int r);

    // Sets the X value of row r from typed text (its leading number, 0 without one).
    void SetValue(int r, const QString& text);
    // Recomputes the X value of every composed row from its parts: full precision kept, the
    // text to four significant figures.
    void UpdateComposedValues();

private:
    bool Append(TermRow row);
    std::vector<TermRow> rows_;
};

// The mean of a variable as a variable row shows it: decimals from its standard error
// (3 - ceiling(log10(2 s / sqrt(n)))), three when s is 0 or there are fewer than 2
// values, the empty text when there is none.
QString MeanText(const std::vector<double>& values);

} // namespace Logistic

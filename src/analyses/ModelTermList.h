#pragma once
// The terms list of the regression windows (multiple and logistic), apart from its list box:
// one row per term the user can put into the model (the constant; each variable other than
// the response, a numeric one as one term, a categorical one as an indicator of every level
// but its reference level; the squares and products the user composes). Each row keeps its
// structure (the factors the design multiplies, and the variable and indicator rows whose
// values its value multiplies) beside its text, so a variable named "a*b" or "x^2" is one
// factor and a composed row of any depth is the product of all its factors; the text is
// only a label. Each row also keeps its tick and the value at which the prediction is
// taken: the text shown and the number used, at full precision. A categorical variable of
// more than MostIndicatorLevels levels gets no rows: a list of an indicator per level of
// hundreds could not be read, and a model of them could not be fitted; the list names it
// instead. Nor does an identifier (DataModel::NamesSlicedObservations: a different value in
// nearly every row of the slice that holds one, as R's row names written by write.csv),
// which the list names likewise.
#include "model/ModelFactors.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class DataModel;
struct ColumnMove;

enum class TermKind { Constant, Variable, Indicator, Composed };

struct ModelTermRow {
    QString Text;
    TermKind Kind = TermKind::Variable;
    std::vector<TermFactor> Factors; // the factors the design multiplies; none for the constant
    std::vector<int> Parts;          // the variable and indicator rows whose values multiply
    QString Value;                   // the X value as shown
    double Number = 0;               // the X value as used
    bool Ticked = false;
    bool Typed = false;              // the X value is the user's (typed, or an indicator turned)
};

class ModelTermList {
public:
    static constexpr int MostIndicatorLevels = 200;

    // "Constant" (value 1), then every column of the data window but the response's, in
    // column order: a categorical one's indicator rows for levels 1 to k - 1 (value 0, its
    // last level the reference), a numeric one's row (value its mean over the present values
    // inside the slice). Nothing is ticked.
    void Build(const DataModel& data, int responseColumn);
    // The rows afresh from the data as they stand, keeping the user's choices by identity: a
    // row's tick and typed value by its factors (a column, and a level's label), a
    // reference level exchanged by its label, each composed row whose factors are all
    // still listed. A row the list had no row like before is ticked when every row of its
    // column was (a level an edit added, a column whose kind changed): the variable stays
    // in the model whole. A value the user did not type follows the data (a mean now).
    // A ticked row that could not be kept is ticked again when a later change lists it
    // again, until the list is built anew. Returns the texts of the ticked rows not listed.
    std::vector<QString> Follow(const DataModel& data, int responseColumn);
    // Columns were inserted or deleted: every row's factors, kept rows and rows kept aside
    // alike, follow their columns, so that the next Follow keeps them; a factor whose
    // column went names none (its row is then not kept). A row ticked or given a typed
    // value that so names no column waits for the Undo of the change that took its column:
    // that Undo puts the row back as it was, its tick and value, in place of the row naming
    // none.
    void MoveColumns(const ColumnMove& move);
    // The sentence for each categorical variable the list leaves out, in column order: an
    // identifier (IdentifierSentence), or one of too many levels to list: "Too many levels
    // of Id to list an indicator each: 100000 (at most 200)."
    const std::vector<QString>& LeftOut() const { return leftOut_; }

    // The reference levels the user exchanged to (a column and the level's label), and the
    // ticked rows a change of the data took out of the list: with Rows, every choice the
    // list keeps.
    const std::vector<std::pair<int, QString>>& References() const { return references_; }
    const std::vector<ModelTermRow>& Absent() const { return absent_; }
    // Takes back choices written apart from the list: rows as Rows and Absent hold them (the
    // constant first; the variable and indicator rows with their factors, ticks and typed
    // values as text, the composed rows with their factors, texts and ticks) and the
    // reference levels, then makes the rows
    // afresh from the data as Follow does, keeping those choices; returns what Follow returns.
    std::vector<QString> Restore(const DataModel& data, int responseColumn, std::vector<ModelTermRow> rows,
                                 std::vector<std::pair<int, QString>> references);

    const std::vector<ModelTermRow>& Rows() const { return rows_; }
    const ModelTermRow& Row(int r) const { return rows_.at(static_cast<std::size_t>(r)); }
    int Count() const { return static_cast<int>(rows_.size()); }
    // The first row with exactly this text; -1 when none has it.
    int Find(const QString& text) const;
    bool Categorical(int r) const { return Row(r).Kind == TermKind::Indicator; }
    // Row r as a term of a model.
    FactorTerm Term(int r) const { return {r, Row(r).Factors}; }

    // The rows selected for the add button, row 0 left out, in row order; the caption of the
    // add button for that many, which acts for one (a square) or two (a product).
    static std::vector<int> Factors(const std::vector<int>& selected);
    static QString AddCaption(int factors);

    // Appends, unticked, the square of row a, the product of rows a and b (a before b), or
    // the one for one or two rows: false, and nothing added, when a row already multiplies
    // the same factors (in any order), a row is the constant or out of range.
    bool AddSquare(int a);
    bool AddProduct(int a, int b);
    bool Compose(const std::vector<int>& rows);

    // Makes the indicator row r name the first level of its variable that no indicator row
    // names (its reference level), so that its old level becomes the reference; false, and
    // nothing changed, when r is no indicator row or no level is left for it.
    bool SwapLevel(const DataModel& data, int r);

    void SetTicked(int r, bool ticked);
    // Sets the X value of row r from typed text (its leading number, 0 without one).
    void SetValue(int r, const QString& text);
    // Turns the X value of the indicator row r from 0 to 1 and from anything else to 0, by
    // its number; false, and nothing changed, when r is no indicator row.
    bool ToggleIndicator(int r);
    // Recomputes the X value of every composed row from its parts: full precision kept, the
    // text to four significant figures.
    void UpdateComposedValues();

private:
    bool Append(ModelTermRow row);
    // The constant, the variable and the indicator rows, a reference level exchanged kept.
    void BuildRows(const DataModel& data, int responseColumn);
    std::vector<ModelTermRow> rows_;
    std::vector<QString> leftOut_;
    // The reference level the user exchanged to, by column; none while it is the last level.
    std::vector<std::pair<int, QString>> references_;
    // The ticked rows a change of the data took out of the list (a slice passing through no
    // value, say): each is ticked again when a later change lists it again.
    std::vector<ModelTermRow> absent_;
    // Rows ticked or given a typed value, as they were before a change (by its
    // ColumnMove::Change) took a column of theirs away.
    std::vector<std::pair<std::uintptr_t, ModelTermRow>> gone_;
};

// The mean of a variable as a variable row shows it: decimals from its standard error
// (3 - ceiling(log10(2 s / sqrt(n)))), three when s is 0 or there are fewer than 2
// values, the empty text when there is none.
QString MeanText(const std::vector<double>& values);
// The same of n values of that mean and standard deviation.
QString MeanText(double mean, double s, double n);

// The sentence naming an identifier the list gives no indicators: "row.names is an
// identifier." Short, as the list's first column is as wide as its widest row.
QString IdentifierSentence(const QString& name);

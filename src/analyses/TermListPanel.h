#pragma once
// The terms list of both regression windows (multiple and logistic): the list box of the
// candidate terms, a check box and the estimate beside each, and the button that adds the
// square of one selected row or the product of two, over one ModelTermList, which alone
// holds the ticks and the prediction values. A tick, an exchanged reference level
// (Option-click on an indicator row) or an added term raises Changed, on which the window
// refits; the window places the two controls and writes the estimates back.
#include "analyses/ModelTermList.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class DataModel;
class QPushButton;
class QWidget;
class TermListBox;

class TermListPanel final : public QObject {
    Q_OBJECT
public:
    // Whether the user ticks the constant, or every model holds it (no check box).
    enum class Constant { Chosen, Always };

    // The controls are made as children of window; data gives the window's model when a
    // level is exchanged (none when the window has no data).
    TermListPanel(QWidget* window, Constant constant, std::function<const DataModel*()> data);

    TermListBox* Box() const { return box_; }
    QPushButton* AddButton() const { return add_; }
    const ModelTermList& Terms() const { return terms_; }

    // The rows afresh for the response's column of the data at revision: nothing ticked but
    // a constant that is always in, no estimates.
    void Build(const DataModel& data, int responseColumn, std::uint64_t revision);
    // The rows afresh from the data as they stand, the user's ticks, typed values and
    // composed rows kept (ModelTermList::Follow); a ticked row that could not be kept is
    // named below the rows until the list is made again. Right after a Build of the same
    // revision and response it does nothing, since the rows are those already (a window's
    // opening builds its list and then refreshes, and a list of many levels is long to make).
    void Follow(const DataModel& data, int responseColumn, std::uint64_t revision);
    // The rows afresh from the data with choices written apart from the list
    // (ModelTermList::Restore), a constant that is always in ticked; a ticked row that could
    // not be kept is named below the rows, as Follow names it. Returns the texts of those rows.
    std::vector<QString> Restore(const DataModel& data, int responseColumn, std::vector<ModelTermRow> rows,
                                 std::vector<std::pair<int, QString>> references);
    // Columns were inserted or deleted: the rows follow their columns (ModelTermList).
    void MoveColumns(const ColumnMove& move)
    {
        built_.reset();
        terms_.MoveColumns(move);
    }
    // The ticked rows as terms of a model, in row order.
    std::vector<FactorTerm> TickedTerms() const;
    // The estimate column, in place (a refit runs inside the list's own signal when a tick
    // changes, so its rows and items stay): byRow[r] beside row r, empty past its end.
    void ShowEstimates(const std::vector<QString>& byRow);

    // The X value of row r, typed, or an indicator's turned between 0 and 1 (false when r is
    // no indicator row); both recompute the composed rows' values.
    void SetValue(int r, const QString& text);
    bool ToggleIndicator(int r);

signals:
    void Changed();

private:
    // Shows the rows, naming below them the ticked rows the data no longer list.
    void ShowKept(const std::vector<QString>& lost);
    void Show();
    void CellChanged(int row, int column);
    bool CellClick(int row, int column);
    void ShowAddCaption();
    void AddTerm();

    ModelTermList terms_;
    // The revision and response column of the last Build, until anything else changes the rows.
    std::optional<std::pair<std::uint64_t, int>> built_;
    // The sentence naming the ticked rows the last Follow could not keep; empty for none.
    QString lost_;
    Constant constant_;
    std::function<const DataModel*()> data_;
    TermListBox* box_ = nullptr;
    QPushButton* add_ = nullptr;
};

#pragma once
// A report list box with one editable column: the cells of the given rows in that column
// take typed text, every other cell stays read-only. Finishing an edit raises CellAction
// once the editor has closed, so that a handler may rebuild the whole list.
//
// The cells are editable by their place: a table's grid makes its cells only as they come
// into view.
#include "windowkit/ReportBox.h"

class ProbabilityBox final : public ReportBox {
    Q_OBJECT
public:
    explicit ProbabilityBox(QWidget* parent = nullptr);

    // Shows the table; the cells (1 .. editableRows, column) are editable.
    void Show(const ReportTable& table, int editableRows, int column);

signals:
    // The user finished editing cell (row, column), counted from 0, leaving this text in it.
    // The text travels with the signal: a rebuild of the list before the signal arrives
    // would otherwise replace it.
    void CellAction(int row, int column, const QString& text);

protected:
    void commitData(QWidget* editor) override;

private:
    bool Editable(int row, int column) const;
    void Edited(int row, int column);

    int editableRows_ = 0;
    int editableColumn_ = -1;
    bool committing_ = false;
    int editedRow_ = -1;
    int editedColumn_ = -1;
    QString editedText_;
};

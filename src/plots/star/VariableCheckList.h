#pragma once
// The variable list of the multivariate plots window: one row per variable with a check
// box, single selection, rows that may be dragged out as their text (no reordering). Each
// row keeps its variable's column, which the window reads; the text is only shown.
#include <QListWidget>

#include <cstdint>
#include <memory>
#include <vector>

struct ColumnMove;

class VariableCheckList final : public QListWidget {
    Q_OBJECT
public:
    explicit VariableCheckList(QWidget* parent = nullptr);

    // Adds an unticked row showing text for the variable of column (from 1).
    void AddRow(const QString& text, int column);
    // The column the row names; 0 for no row.
    int Column(int row) const;
    // The whole heading of the row's variable; empty for no row.
    QString Heading(int row) const;
    // The row shows that heading (its column renamed), its tick and column as they were.
    void SetHeading(int row, const QString& heading);
    bool Ticked(int row) const;
    // Ticks or unticks a row as a click on its box does (CellAction follows).
    void SetTicked(int row, bool ticked);
    // The column of the selected row; 0 when none is selected.
    int SelectedColumn() const;
    // Columns were inserted or deleted: each row follows its column, and a row whose column
    // went leaves the list and waits, ticked or not, until the Undo of the change that took
    // its column puts the row back where it stood.
    void MoveColumns(const ColumnMove& move);

signals:
    // The check box of a row was toggled.
    void CellAction(int row);

protected:
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;

private:
    // A row whose column went: the change that took it, the row it stood in, and the row
    // itself, which keeps its column as it was then (where the Undo puts the column back).
    struct GoneRow {
        std::uintptr_t Change = 0;
        int Row = 0;
        std::unique_ptr<QListWidgetItem> Item;
    };
    std::vector<GoneRow> gone_;
};

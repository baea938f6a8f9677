#pragma once
// The variable list of the multivariate plots window: one row per variable with a check
// box, single selection, rows that may be dragged out as their text (no reordering).
#include <QListWidget>

class VariableCheckList final : public QListWidget {
    Q_OBJECT
public:
    explicit VariableCheckList(QWidget* parent = nullptr);

    // Adds an unticked row.
    void AddRow(const QString& text);
    bool Ticked(int row) const;
    // Ticks or unticks a row as a click on its box does (CellAction follows).
    void SetTicked(int row, bool ticked);
    // The text of the selected row; empty when none is selected.
    QString SelectedText() const;

signals:
    // The check box of a row was toggled.
    void CellAction(int row);

protected:
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
};

#pragma once
// One cell of a report list, read and changed as the user does: a tick goes through the
// list's model as a click on the check box does, typed text as the cell's editor commits it.
#include "windowkit/ReportBox.h"

#include <QItemSelectionModel>

class ReportCellAt {
public:
    ReportCellAt(ReportBox* box, int row, int column) : box_(box), row_(row), column_(column) {}
    ReportCellAt(ReportBox& box, int row, int column) : ReportCellAt(&box, row, column) {}

    // Within the list's rows and columns.
    explicit operator bool() const
    {
        return box_ && row_ >= 0 && row_ < box_->rowCount() && column_ >= 0 && column_ < box_->columnCount();
    }
    QModelIndex Index() const { return box_->model()->index(row_, column_); }

    QString text() const { return box_->CellText(row_, column_); }
    Qt::ItemFlags flags() const { return box_->CellFlags(row_, column_); }
    Qt::CheckState checkState() const { return box_->CellChecked(row_, column_) ? Qt::Checked : Qt::Unchecked; }
    bool bold() const { return box_->CellBold(row_, column_); }

    void setText(const QString& text) const { box_->model()->setData(Index(), text, Qt::EditRole); }
    void setCheckState(Qt::CheckState state) const { box_->model()->setData(Index(), state, Qt::CheckStateRole); }
    void setSelected(bool selected) const
    {
        box_->selectionModel()->select(Index(), selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
    }
    // Where the cell shows, scrolled into view.
    QRect Rect() const
    {
        box_->scrollTo(Index());
        return box_->visualRect(Index());
    }

private:
    ReportBox* box_;
    int row_;
    int column_;
};

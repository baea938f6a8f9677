#pragma once
// A report list box with a heading row and several selected rows, for the term lists of the
// multiple regression window: a click on a cell goes first to CellClick, which may take it
// (true: the list does nothing more with it); the window writes its cells with the list's
// signals blocked, so itemChanged reports the user's own ticks and edits only.
#include "windowkit/ReportBox.h"

#include <QStringList>

#include <functional>

class TermListBox final : public ReportBox {
    Q_OBJECT
public:
    TermListBox(const QStringList& headings, const QString& widths, QWidget* parent = nullptr);

    std::function<bool(int row, int column)> CellClick;

    // The rows with a selected cell, in row order.
    std::vector<int> SelectedRows() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

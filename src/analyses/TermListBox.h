#pragma once
// A report list box with a heading row and several selected rows, for the lists of the
// regression windows (the terms list of TermListPanel among them): a click on a cell goes first to the window's click handler,
// which may take it (true: the list does nothing more with it); the window writes its cells
// with the list's signals blocked, so CellChanged reports the user's own ticks and edits only.
#include "windowkit/ReportBox.h"

#include <QStringList>

#include <functional>
#include <utility>

class TermListBox final : public ReportBox {
    Q_OBJECT
public:
    TermListBox(const QStringList& headings, const QString& widths, QWidget* parent = nullptr);

    // The handler that sees every click on a cell first.
    void OnCellClick(std::function<bool(int row, int column)> handler) { cellClick_ = std::move(handler); }

    // The rows with a selected cell, in row order.
    std::vector<int> SelectedRows() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<bool(int row, int column)> cellClick_;
};

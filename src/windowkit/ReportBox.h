#pragma once
// The list box of an analysis window's report: a grid of text cells with no heading, in
// which a table's own rows serve as headings. It shows one ReportTable at a time, keeping
// the column count and widths that a table leaves unset. Widths are given as text, one
// entry per column: pixels ("120") or a percentage of the list's width ("50%"), which the
// list keeps as the window is resized. Numeric columns are right-aligned. Nothing in it is
// editable.
#include <QString>
#include <QTableWidget>

class ReportTable;

class ReportBox : public QTableWidget {
    Q_OBJECT
public:
    explicit ReportBox(QWidget* parent = nullptr);

    // Deletes every row, then shows the table.
    void Show(const ReportTable& table);

    QString CellText(int row, int column) const;
    bool CellBold(int row, int column) const;
    bool CellRightAligned(int row, int column) const;
    QString ColumnWidths() const { return widths_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyWidths();
    QString widths_;
};

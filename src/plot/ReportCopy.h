#pragma once
// Report tables and texts to the clipboard, and the preselection of a second variable menu.
// A table copies as TAB-separated rows, or with Shift held as LaTeX table rows (" & "
// between cells, " \\" at the end of each row, LaTeX's special characters escaped).
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QAbstractItemModel;
class QComboBox;
class QLabel;
class QTableView;

namespace Graphs {

// The rows (and the heading row first, when there are headings) as table text.
QString TableText(const QStringList& headings, const std::vector<QStringList>& rows, bool latex);
// One row of that text appended to text (nothing for a row of no cells), for a table written a
// row at a time.
void AppendTableRow(QString& text, const QStringList& cells, bool latex);
// The text written into a LaTeX row for a cell: & % $ # _ { } ~ ^ and the backslash escaped.
QString LatexEscaped(const QString& cell);

// The list box's table text, its heading row included when shown; Shift decides the form.
QString ListBoxString(const QAbstractItemModel& model, bool headingShown);
// The same with each cell's text read by `cell`, for a list that holds some of its cells
// outside its model.
QString ListBoxString(const QAbstractItemModel& model, bool headingShown,
                      const std::function<QString(int row, int column)>& cell);
QString ListBoxString(const QTableView& box);
void CopyListBox(const QTableView& box);
// A static text (a label of a report sentence) shows at most the beginning of a long text
// (CellText::Shown), while Copy copies the whole text it was given.
void SetStaticText(QLabel& label, const QString& text);
// The whole text a static text was given (its own text when that was not shortened).
QString StaticText(const QLabel& label);
void CopyStaticText(const QLabel& text);
// The index of the item after the selected one; 0 after the last or with none selected.
int NextItem(const QComboBox& menu);

} // namespace Graphs

#include "document/ColumnsEdit.h"

#include "document/ColumnMove.h"
#include "document/EditBytes.h"
#include "model/BlankHeadings.h"
#include "model/SheetModel.h"
#include "numerics/Arrays.h"

#include <algorithm>
#include <memory>
#include <utility>

using Arrays::At;


ColumnsEdit::ColumnsEdit(DataDocument& doc, DocumentView& view, QString name, bool inserts, std::vector<Column> columns)
    : ShapeEdit(doc, view, std::move(name)), inserts_(inserts), columns_(std::move(columns)),
      wide_(doc.Sheet().ColumnCount() + (inserts ? static_cast<int>(columns_.size()) : 0))
{
    // The side after, the first time: every choice moved with its column.
    after_ = Moved(before_, Move(true));
}

void ColumnsEdit::Insert(DataDocument& doc, DocumentView& view, int at)
{
    const SheetModel& sheet = doc.Sheet();
    at = std::clamp(at, 0, sheet.ColumnCount());
    std::vector<QString> headings;
    for (int c = 0; c < sheet.ColumnCount(); ++c) headings.push_back(sheet.Heading(c));
    headings.insert(headings.begin() + at, QString());
    BlankHeadings::Name(headings, static_cast<std::size_t>(at));
    std::vector<Column> inserted(1);
    inserted[0].At = at;
    inserted[0].Heading = headings[At(at)];
    const QString own = WithHeading(QStringLiteral("Insert Column"), inserted[0].Heading);
    Keep(doc, std::shared_ptr<ShapeEdit>(new ColumnsEdit(doc, view, doc.TakeEditName(own), true, std::move(inserted))));
}

void ColumnsEdit::Append(DataDocument& doc, DocumentView& view, std::vector<CellColumn> cells)
{
    if (cells.empty()) return;
    const SheetModel& sheet = doc.Sheet();
    const int at = sheet.ColumnCount();
    std::vector<QString> headings;
    for (int c = 0; c < at; ++c) headings.push_back(sheet.Heading(c));
    headings.resize(headings.size() + cells.size());
    BlankHeadings::Name(headings, At(at));
    std::vector<Column> appended(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        appended[i].At = at + static_cast<int>(i);
        appended[i].Heading = headings[At(at) + i];
        appended[i].Cells = std::move(cells[i]);
    }
    const QString own = appended.size() == 1 ? WithHeading(QStringLiteral("Insert Column"), appended[0].Heading)
                                             : QStringLiteral("Insert %1 Columns").arg(appended.size());
    Keep(doc, std::shared_ptr<ShapeEdit>(new ColumnsEdit(doc, view, doc.TakeEditName(own), true, std::move(appended))));
}

void ColumnsEdit::Delete(DataDocument& doc, DocumentView& view, std::vector<int> columns)
{
    const SheetModel& sheet = doc.Sheet();
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    std::erase_if(columns, [&](int c) { return c < 0 || c >= sheet.ColumnCount(); });
    if (columns.empty()) return;
    std::vector<Column> deleted;
    for (int c : columns) deleted.push_back({c, sheet.Heading(c), sheet.Column(c), sheet.Editable(c), sheet.LeftOutOfFile(c)});
    const QString own = deleted.size() == 1 ? WithHeading(QStringLiteral("Delete Column"), deleted[0].Heading)
                                            : QStringLiteral("Delete %1 Columns").arg(deleted.size());
    Keep(doc, std::shared_ptr<ShapeEdit>(new ColumnsEdit(doc, view, doc.TakeEditName(own), false, std::move(deleted))));
}

ColumnMove ColumnsEdit::Move(bool forward) const
{
    // The narrower side's columns are the wider side's without the edit's columns. The sides
    // are the edit's own, not the sheet's now: a view asks for the move of an edit the history
    // holds far from where it stands.
    const int wide = wide_;
    const int narrow = wide - static_cast<int>(columns_.size());
    std::vector<int> wideOf(At(narrow) + 1, 0); // from 1
    std::vector<int> narrowOf(At(wide) + 1, 0);
    std::size_t next = 0;
    for (int w = 1, n = 0; w <= wide; ++w) {
        if (next < columns_.size() && columns_[next].At == w - 1) {
            ++next;
            continue;
        }
        wideOf[At(++n)] = w;
        narrowOf[At(w)] = n;
    }
    ColumnMove move;
    move.Change = reinterpret_cast<std::uintptr_t>(this);
    // Inserted, the narrow side comes first; deleted, the wide one. Undone, the other way.
    const bool widens = inserts_ == forward;
    move.To = widens ? wideOf : narrowOf;
    move.Restores = !inserts_ && !forward;
    return move;
}

ColumnMove ColumnsEdit::Moves(bool forward) const { return Move(forward); }

ShapeEdit::Side ColumnsEdit::Moved(const Side& side, const ColumnMove& move) const
{
    Side moved = side;
    const int columns = static_cast<int>(side.Types.size()) + (inserts_ ? 1 : -1) * static_cast<int>(columns_.size());
    moved.Types.assign(At(std::max(columns, 0)), ColumnType{false, false, false});
    for (int c = 1; c <= static_cast<int>(side.Types.size()); ++c)
        if (const int to = move.Of(c); to >= 1 && to <= columns) moved.Types[At(to - 1)] = side.Types[At(c - 1)];
    // The first doing judges every column's kind by its cells.
    moved.Kinds.clear();
    moved.Orders.clear();
    for (const auto& [c, order] : side.Orders)
        if (const int to = move.Of(c)) moved.Orders.emplace_back(to, order);
    moved.ColourVariable = move.Of(side.ColourVariable);
    // The counts go with their column, and with it when it goes.
    moved.CountsColumn = move.Of(side.CountsColumn);
    // The data's own columns: those that stay, and a column inserted among or just after them.
    int original = 0;
    for (int c = 1; c <= side.OriginalVariables; ++c)
        if (move.Of(c) > 0) ++original;
    // Inserted, ascending: each among or just after the data's own columns (those before it
    // included) is one of them.
    if (inserts_)
        for (const Column& column : columns_)
            if (column.At <= original) ++original;
    moved.OriginalVariables = original;
    // A condition on a column that went goes with it (its window closes; Undo brings both back).
    moved.Slices.clear();
    for (SliceCondition condition : side.Slices)
        if ((condition.Column = move.Of(condition.Column)) > 0) moved.Slices.push_back(std::move(condition));
    return moved;
}

void ColumnsEdit::Apply(bool forward)
{
    SheetModel& sheet = doc_.EditSheet();
    const ColumnMove move = Move(forward);
    if (inserts_ == forward) {
        for (const Column& column : columns_) {
            sheet.InsertColumn(column.At, column.Heading, column.Cells);
            sheet.SetEditable(column.At, column.Editable);
            sheet.SetLeftOutOfFile(column.At, column.LeftOut);
        }
    } else {
        for (auto column = columns_.rbegin(); column != columns_.rend(); ++column) sheet.RemoveColumn(column->At);
    }
    // The conditions are put back only where the change moved them: one that stayed was let
    // go of on both sides (Finish), and the first doing moves them when they move.
    Show(forward ? after_ : before_, before_.Slices != after_.Slices, &move);
}

std::int64_t ColumnsEdit::Bytes() const
{
    std::int64_t bytes = static_cast<std::int64_t>(sizeof(ColumnsEdit)) + TextBytes(name_);
    for (const Column& column : columns_)
        bytes += static_cast<std::int64_t>(sizeof(Column)) + TextBytes(column.Heading) + ColumnBytes(column.Cells);
    return bytes + SidesBytes();
}

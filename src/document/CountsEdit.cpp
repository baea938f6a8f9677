/*
 * Reads a column's cells as counts and, when they serve, carries the choice as an edit that keeps
 * only the column numbers before and after.
 */
#include "document/CountsEdit.h"

#include "document/CountsReading.h"
#include "document/EditBytes.h"
#include "document/UndoSide.h"
#include "model/SheetModel.h"

#include <memory>
#include <utility>

QString CountsEdit::Refusal(const DataDocument& doc, int column)
{
    // Choosing none needs no cells read; otherwise column 3 here is column 2 to Read.
    if (column == 0) return {};
    return Counts::Read(doc.Sheet(), column - 1).Refusal;
}

QString CountsEdit::Choose(DataDocument& doc, DocumentView& view, int column)
{
    if (QString refusal = Refusal(doc, column); !refusal.isEmpty()) return refusal;
    // Tested after the refusal, so a column already named whose cells no longer serve still gives
    // its reason.
    if (column == doc.CountsColumn()) return {};
    // The name set with NameNextEdit is taken only now, so a refused or unchanged choice leaves it
    // waiting.
    doc.Carry(std::shared_ptr<CountsEdit>(
        new CountsEdit(doc, view, doc.TakeEditName(QStringLiteral("Counts")), doc.CountsColumn(), column)));
    return {};
}

CountsEdit::CountsEdit(DataDocument& doc, DocumentView& view, QString name, int before, int after)
    : doc_(doc), view_(view), name_(std::move(name)), before_(before), after_(after)
{
}

void CountsEdit::Apply(bool forward)
{
    doc_.SetCountsColumn(forward ? after_ : before_);
    // The raise reads the counts into the model; the sheet shows the heading marked.
    ShowEdited(doc_, view_);
}

std::int64_t CountsEdit::Bytes() const { return static_cast<std::int64_t>(sizeof(CountsEdit)) + TextBytes(name_); }

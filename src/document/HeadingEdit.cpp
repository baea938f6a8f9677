/*
 * Checks a new column heading and carries the rename as a history step. Rename tests the heading
 * with Refusal and hands a new edit to Keep; Apply writes one of the two stored headings and shows
 * the column choices of that side. Rename gives no reason when it turns a heading down, so a
 * caller that wants one asks Refusal.
 */
#include "document/HeadingEdit.h"

#include "document/EditBytes.h"
#include "model/QtText.h"
#include "model/SheetModel.h"

#include <memory>
#include <utility>

QString HeadingEdit::Refusal(const SheetModel& sheet, int column, const QString& heading)
{
    const QString name = heading.trimmed();
    if (name.isEmpty()) return QStringLiteral("A column's heading cannot be empty.");
    if (name.contains(QLatin1Char('\t')) || name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r')))
        return QStringLiteral("A heading cannot hold a tab or a line break.");
    for (int c = 0; c < sheet.ColumnCount(); ++c)
        if (c != column && Text::Equals(sheet.Heading(c), name))
            return QStringLiteral("Another column is headed \"%1\" already.").arg(sheet.Heading(c));
    return {};
}

void HeadingEdit::Rename(DataDocument& doc, DocumentView& view, int column, const QString& heading)
{
    const SheetModel& sheet = doc.Sheet();
    if (column < 0 || column >= sheet.ColumnCount() || !Refusal(sheet, column, heading).isEmpty()) return;
    const QString name = heading.trimmed();
    // Compared exactly after trimming: "Age " typed over "Age" makes no step.
    if (sheet.Heading(column) == name) return;
    Keep(doc, std::shared_ptr<ShapeEdit>(new HeadingEdit(doc, view, column, sheet.Heading(column), name)));
}

// The step is named after the old heading. The base is initialised before the members, so before
// is still whole there and is moved from only afterwards.
HeadingEdit::HeadingEdit(DataDocument& doc, DocumentView& view, int column, QString before, QString after)
    : ShapeEdit(doc, view, doc.TakeEditName(WithHeading(QStringLiteral("Rename Column"), before))), column_(column),
      oldHeading_(std::move(before)), newHeading_(std::move(after))
{
    // The side after, the first time: the same choices, the column where it was.
    after_ = before_;
}

void HeadingEdit::Apply(bool forward)
{
    EditedSheet().SetHeading(column_, forward ? newHeading_ : oldHeading_);
    Show(forward ? after_ : before_, false);
}

std::int64_t HeadingEdit::Bytes() const
{
    return static_cast<std::int64_t>(sizeof(HeadingEdit)) + TextBytes(name_) + TextBytes(oldHeading_) + TextBytes(newHeading_) +
           SidesBytes();
}

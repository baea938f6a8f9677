#pragma once
// A column's heading typed anew: the name its variable goes by. The history keeps the column
// and its two headings, with the choices every change of the sheet's shape keeps (ShapeEdit);
// done, undone and done again the same way. The column stays where it is, so every window
// that holds it (a popup keeps its variable by column) shows the new name.
#include "document/ShapeEdit.h"

#include <QString>

class SheetModel;

class HeadingEdit final : public ShapeEdit {
public:
    // Why column (from 0) cannot take heading, in the user's words; empty when it can. A
    // heading is what remains once the spaces around it are trimmed; it must hold something,
    // no tab or line break (a copy or a save would split it), and be another column's under
    // the text equality by which the popups find variables.
    static QString Refusal(const SheetModel& sheet, int column, const QString& heading);
    // Names column (from 0) heading, trimmed, and records it in the history: nothing when the
    // column holds that heading already or it is refused.
    static void Rename(DataDocument& doc, DocumentView& view, int column, const QString& heading);

    void Apply(bool forward) override;
    std::int64_t Bytes() const override;

private:
    HeadingEdit(DataDocument& doc, DocumentView& view, int column, QString before, QString after);
    int column_;
    QString oldHeading_;
    QString newHeading_;
};

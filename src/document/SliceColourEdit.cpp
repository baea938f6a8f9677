/*
 * Records a change of slice and colouring as one undoable step. Of pairs the state asked for with
 * the one the document holds now, and Apply writes one of the two sides back whole, so it needs no
 * record of what differs between them.
 */
#include "document/SliceColourEdit.h"
#include "document/EditBytes.h"

#include <utility>

SliceColourEdit::SliceColourEdit(DataDocument& doc, QString name, Side before, Side after)
    : doc_(doc), name_(std::move(name)), before_(std::move(before)), after_(std::move(after))
{
}

std::shared_ptr<SliceColourEdit> SliceColourEdit::Of(DataDocument& doc, QString name, Side after)
{
    // Read from the document here, so the caller must not have set the new slice or colouring
    // beforehand.
    Side before{doc.SliceConditions(), doc.ColourVariable()};
    if (before == after) return nullptr;
    return std::shared_ptr<SliceColourEdit>(new SliceColourEdit(doc, std::move(name), std::move(before), std::move(after)));
}

void SliceColourEdit::Apply(bool forward)
{
    const Side& to = forward ? after_ : before_;
    // The slice and the colouring are both set before FollowSliceColour, which works from the
    // document as it then stands.
    doc_.SetSliceConditions(to.Slice);
    doc_.ColourBy(to.Colour);
    // Only a change of the slice computes it and counts the levels again.
    doc_.FollowSliceColour(before_.Slice != after_.Slice,
                           forward ? DataDocument::SliceCount::Done : DataDocument::SliceCount::Undone);
    doc_.ShowHistory(true);
}

std::int64_t SliceColourEdit::Bytes() const
{
    std::int64_t bytes = static_cast<std::int64_t>(sizeof(SliceColourEdit)) + TextBytes(name_);
    // The two Side objects lie inside sizeof(SliceColourEdit) already; only what their vectors
    // hold is added.
    for (const Side* side : {&before_, &after_})
        for (const SliceCondition& condition : side->Slice) {
            bytes += static_cast<std::int64_t>(sizeof(SliceCondition));
            for (const QString& label : condition.Inside) bytes += TextBytes(label);
        }
    return bytes;
}

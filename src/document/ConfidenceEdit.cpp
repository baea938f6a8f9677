#include "document/ConfidenceEdit.h"

std::shared_ptr<ConfidenceEdit> ConfidenceEdit::Of(DataDocument& doc, int percent)
{
    if (percent == doc.ConfidencePercent()) return nullptr;
    return std::shared_ptr<ConfidenceEdit>(new ConfidenceEdit(doc, doc.ConfidencePercent(), percent));
}

void ConfidenceEdit::Apply(bool forward)
{
    doc_.SetConfidencePercent(forward ? after_ : before_);
    // Every window derives again at the new level, once the change is complete.
    doc_.TellFollowers(doc_.Changing());
}

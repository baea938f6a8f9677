// The document's history: each named change a command that carries itself out and is kept
// (Carry; a sort, rows and columns and a sample are done by their own command and kept,
// Record), Edit > Undo and Redo applied, the memory bound, and the saved state the
// modified mark follows.
#include "document/DataDocument.h"

#include "document/DocumentView.h"
#include "document/JoinedEdit.h"
#include "document/SliceColourEdit.h"

#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// An edit on Qt's undo stack. An edit carried out by the stack (Carry) is done by the push's
// own redo, as every Redo does it; one done already when it is recorded (Record) is not done
// again by the push. While the history is rebuilt (replaying) neither undo nor redo does
// anything.
class HistoryStep final : public QUndoCommand {
public:
    HistoryStep(std::shared_ptr<DataEdit> edit, const bool& replaying, bool done)
        : edit_(std::move(edit)), bytes_(edit_->Bytes()), replaying_(replaying), done_(done)
    {
        setText(edit_->Name());
    }
    void undo() override
    {
        if (!replaying_) edit_->Apply(false);
    }
    void redo() override
    {
        if (std::exchange(done_, false) || replaying_) return;
        edit_->Apply(true);
        // Done, the edit keeps only what its Undo needs.
        bytes_ = edit_->Bytes();
    }
    const std::shared_ptr<DataEdit>& Edit() const { return edit_; }
    // What the edit keeps, counted once it is done.
    std::int64_t Bytes() const { return bytes_; }

private:
    std::shared_ptr<DataEdit> edit_;
    std::int64_t bytes_;
    const bool& replaying_;
    bool done_;
};

const HistoryStep* StepAt(const QUndoStack& history, int i)
{
    return dynamic_cast<const HistoryStep*>(history.command(i));
}

} // namespace

QString DataDocument::TakeEditName(const QString& own)
{
    return editName_.isEmpty() ? own : std::exchange(editName_, QString());
}

void DataDocument::KeepEdit(std::shared_ptr<DataEdit> edit)
{
    Record(std::move(edit));
    ShowHistory(false);
}

void DataDocument::Carry(std::shared_ptr<DataEdit> edit)
{
    if (!edit) return;
    // A change of the slice or the colouring starts from the conditions as they are; any
    // other change from the slice they give, counted now if it is still being counted.
    if (!dynamic_cast<const SliceColourEdit*>(edit.get())) SettleCount();
    // Every change lands after a sort still to land.
    SettleSort();
    applying_ = true;
    if (holding_ == Holding::None) {
        // The stack's push does the edit, through the redo every Redo takes.
        Push(std::move(edit), false);
    } else {
        edit->Apply(true);
        Record(std::move(edit));
    }
    applying_ = false;
    MarkCounting();
    ShowHistory(true);
    TellPending();
}

void DataDocument::ShowHistory(bool dataChanged) const
{
    for (DocumentView* view : views_) {
        view->ShowMark(Unsaved());
        view->ShowChanged(dataChanged);
    }
}

bool DataDocument::Undo() { return Apply(false); }

bool DataDocument::Redo() { return Apply(true); }

bool DataDocument::Apply(bool forward)
{
    ReleaseHeld();
    if (!(forward ? history_->canRedo() : history_->canUndo())) return false;
    // Only the change being counted is taken back without its count: every other step
    // starts from the slice its conditions give.
    if (counting_ && (countingIndex_ != history_->index() || forward == countingForward_)) SettleCount();
    SettleSort();
    applying_ = true;
    if (forward) history_->redo();
    else history_->undo();
    applying_ = false;
    MarkCounting();
    // Every following window derives again at once, whatever the edit told it; a sort beside
    // the view tells them as it lands.
    if (!sorting_) TellFollowers(true);
    TellPending();
    return true;
}

void DataDocument::Record(std::shared_ptr<DataEdit> edit)
{
    if (holding_ == Holding::Held) {
        held_.push_back(std::move(edit));
        return;
    }
    if (holding_ == Holding::Joining) {
        holding_ = Holding::None;
        held_.push_back(std::move(edit));
        edit = JoinedEdit::Of(std::exchange(held_, {}));
    }
    Push(std::move(edit));
}

void DataDocument::Push(std::shared_ptr<DataEdit> edit, bool done)
{
    if (!edit) return;
    history_->push(new HistoryStep(std::move(edit), replaying_, done));
    Bound();
}

void DataDocument::HoldEdits()
{
    // What is held starts from the rows as a sort still to land leaves them.
    SettleSort();
    ReleaseHeld();
    holding_ = Holding::Held;
}

void DataDocument::JoinNextEdit()
{
    if (holding_ != Holding::Held) return;
    // With nothing held the next edit stands alone.
    if (held_.empty()) holding_ = Holding::None;
    else holding_ = Holding::Joining;
}

void DataDocument::ReleaseHeld()
{
    holding_ = Holding::None;
    if (held_.empty()) return;
    for (std::shared_ptr<DataEdit>& edit : std::exchange(held_, {})) Push(std::move(edit));
    ShowHistory(false);
}

const DataEdit* DataDocument::Edit(int i) const
{
    const HistoryStep* step = i >= 0 && i < history_->count() ? StepAt(*history_, i) : nullptr;
    return step ? step->Edit().get() : nullptr;
}

void DataDocument::ForgetHistory()
{
    holding_ = Holding::None;
    held_.clear();
    const bool unsaved = Unsaved();
    replaying_ = true;
    history_->clear();
    replaying_ = false;
    if (unsaved) history_->resetClean();
}

std::int64_t DataDocument::HistoryKept() const
{
    std::int64_t kept = 0;
    for (int i = 0; i < history_->count(); ++i)
        if (const HistoryStep* step = StepAt(*history_, i)) kept += step->Bytes();
    return kept;
}

void DataDocument::Bound()
{
    std::int64_t kept = HistoryKept();
    if (kept <= HistoryBytes) return;
    // Qt's stack lets go of its oldest commands only by a count fixed while it is empty: the
    // edits kept are pushed again, without being done again, onto the emptied stack. Bound
    // runs just after a push, so the present is the last edit.
    const int count = history_->count();
    const int clean = history_->cleanIndex();
    std::vector<std::shared_ptr<DataEdit>> edits;
    std::vector<std::int64_t> bytes;
    for (int i = 0; i < count; ++i)
        if (const HistoryStep* step = StepAt(*history_, i)) {
            edits.push_back(step->Edit());
            bytes.push_back(step->Bytes());
        }
    std::size_t drop = 0;
    while (drop < edits.size() && kept > HistoryBytes) kept -= bytes[drop++];
    replaying_ = true;
    history_->clear();
    for (std::size_t i = drop; i < edits.size(); ++i) history_->push(new HistoryStep(edits[i], replaying_, true));
    const int shift = static_cast<int>(drop);
    if (clean >= shift) {
        while (history_->index() > clean - shift) history_->undo();
        history_->setClean();
        while (history_->index() < history_->count()) history_->redo();
    } else {
        history_->resetClean();
    }
    replaying_ = false;
}

bool DataDocument::Unsaved() const
{
    const int clean = history_->cleanIndex();
    if (clean < 0) return true;
    const int now = history_->index();
    for (int i = std::min(clean, now); i < std::max(clean, now); ++i)
        if (const HistoryStep* step = StepAt(*history_, i); !step || step->Edit()->ChangesFile()) return true;
    return false;
}

void DataDocument::MarkSaved()
{
    history_->setClean();
    fileWritten_ = true;
}

DataDocument::SavedPlace DataDocument::Place() const { return {history_->index(), Edit(history_->index() - 1)}; }

bool DataDocument::AtPlace(const SavedPlace& place) const
{
    return history_->index() == place.Index && Edit(place.Index - 1) == place.Last;
}

void DataDocument::MarkSaved(const SavedPlace& place)
{
    fileWritten_ = true;
    if (AtPlace(place)) {
        history_->setClean();
        return;
    }
    // The history's clean state is its index when marked: the history steps there without
    // doing anything, is marked, and steps back.
    if (place.Index > history_->count() || Edit(place.Index - 1) != place.Last) {
        history_->resetClean();
        return;
    }
    const int now = history_->index();
    replaying_ = true;
    while (history_->index() > place.Index) history_->undo();
    while (history_->index() < place.Index) history_->redo();
    history_->setClean();
    while (history_->index() > now) history_->undo();
    while (history_->index() < now) history_->redo();
    replaying_ = false;
}

void DataDocument::MarkNowhereOnDisk() { history_->resetClean(); }

void DataDocument::MarkCounting()
{
    if (counting_ && countingIndex_ < 0) countingIndex_ = history_->index();
    if (sorting_ && sortIndex_ < 0) sortIndex_ = history_->index();
}

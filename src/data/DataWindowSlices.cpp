// The slice windows as views of the document's slice: each shows one condition and sends
// its changes to the document; they follow its conditions (opening for a condition new to
// them, closing when theirs goes) and the chain that follows every change of the slice
// (levels, colours, children).
#include "data/CutWindow.h"
#include "data/DataWindow.h"
#include "data/DataSheetView.h"
#include "data/LabelWindow.h"
#include "document/LevelCount.h"
#include "model/SheetModel.h"
#include "beside/BesideWork.h"

#include "numerics/Arrays.h"

#include <algorithm>

using Arrays::At;

void DataWindow::ShowSlice()
{
    ShowSliceWindows();
    ShowNewLevels();
}

void DataWindow::ShowSliceWindows()
{
    const std::vector<SliceCondition>& conditions = doc_->SliceConditions();
    std::vector<QPointer<CutWindow>> windows{nullptr};
    std::vector<int> shown;
    for (const SliceCondition& condition : conditions) {
        CutWindow* window = nullptr;
        for (const QPointer<CutWindow>& open : slices_)
            if (open && open->Id() == condition.Id) window = open;
        // A condition new to the windows (one Undo or Redo brought back) opens one; a known
        // condition whose window was deleted stays without.
        if (!window && std::find(shownSlices_.begin(), shownSlices_.end(), condition.Id) == shownSlices_.end()) {
            window = new CutWindow(*this, condition.Id);
            window->show();
        }
        if (window) window->Show(condition);
        windows.emplace_back(window);
        shown.push_back(condition.Id);
    }
    // The windows whose condition went close (one the user is closing has left already).
    for (const QPointer<CutWindow>& open : slices_)
        if (open && open->Id() != 0 && std::find(windows.begin(), windows.end(), open) == windows.end()) open->Dismiss();
    slices_ = std::move(windows);
    shownSlices_ = std::move(shown);
}

bool DataWindow::CountBeside(const std::shared_ptr<LevelCount>& count, std::function<void()> land)
{
    if (!count || count->Cells() < CountBesideFrom) return false;
    if (!levelCount_) {
        levelCount_ = new BesideWork(this);
        // A Cancel takes back the change of the slice that began the count.
        connect(levelCount_, &BesideWork::Cancelled, this, [this] { doc_->CancelCount(); });
    }
    levelCount_->Start<bool>(
        QStringLiteral("Counting the levels inside the slice..."),
        [count](BesideWork::Run& run) { return count->Run(*run.StopFlag(), [&run](double done) { run.Tell({}, done); }); },
        [land = std::move(land)](bool counted) {
            if (counted) land();
        });
    return true;
}

void DataWindow::ShowNewLevels()
{
    dataBox_->RepaintCells();
    ShowColouring();
    UpdateChildren();
}

void DataWindow::AddSlice(CutWindow& window)
{
    std::vector<SliceCondition> conditions = doc_->SliceConditions();
    conditions.push_back(doc_->NewSliceCondition());
    window.Bind(conditions.back().Id);
    slices_.emplace_back(&window);
    doc_->ChangeSlice(std::move(conditions));
}

void DataWindow::SetSlice(const SliceCondition& condition)
{
    std::vector<SliceCondition> conditions = doc_->SliceConditions();
    for (SliceCondition& kept : conditions)
        if (kept.Id == condition.Id) kept = condition;
    doc_->ChangeSlice(std::move(conditions));
}

void DataWindow::RemoveSlice(int id)
{
    std::vector<SliceCondition> conditions = doc_->SliceConditions();
    std::erase_if(conditions, [id](const SliceCondition& condition) { return condition.Id == id; });
    doc_->ChangeSlice(std::move(conditions));
}

void DataWindow::SlicesOff()
{
    // With no condition every observation is inside the slice already.
    if (!doc_->SliceConditions().empty()) doc_->ChangeSlice({});
}

void DataWindow::PrefaceSheet()
{
    doc_->HoldEdits();
    ColoursOff();
    SlicesOff();
    doc_->JoinNextEdit();
}

std::vector<QWidget*> DataWindow::FloatingWindows() const
{
    std::vector<QWidget*> windows;
    for (int i = 1; i <= UBound(slices_); ++i)
        if (slices_[At(i)]) windows.push_back(slices_[At(i)]);
    if (colourLabels_) windows.push_back(colourLabels_);
    return windows;
}

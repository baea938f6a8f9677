#pragma once
// The base of the Edit menu's sheets: a window-modal sheet over its data window (App shows
// it) with a cancel button at the bottom left and an action button, the default, at the
// bottom right. Return presses the action button; Escape presses the cancel button when it
// is the sheet's cancel button. A sheet reads its data window when it opens and when its
// action runs, performs one edit and closes; it is never registered as a child.
//
// What the edit writes is computed beside the sheet on large data (ActBeside): the sheet
// shows its progress with Cancel past 0.3 s, and the edit lands whole on the window thread
// once computed, from the data as they then stand (computed again when they changed
// meanwhile). A Cancel, or closing the sheet, writes nothing.
#include "data/EditsData.h"
#include "windowkit/ChildWindow.h"
#include "windowkit/SnapshotWork.h"

class QPushButton;

class EditSheet : public ChildWindow, protected EditsData {
    Q_OBJECT
public:
    // Tests reach the controls and state through Access, which they define.
    struct Access;

protected:
    EditSheet(DataSource& data, const QString& title, QSize designed, QSize minimum = {64, 64});
    // The two buttons of a sheet, placed at the bottom; escapeCancels makes Cancel the
    // button that Escape presses.
    void MakeButtons(const QString& action, bool escapeCancels);
    // The edit of the action button. The sheet closes afterwards unless it returns false.
    virtual bool Act() = 0;
    // For Act: computes from the named variables of the data what the edit writes (compute,
    // a pure function of a model), beside the sheet on large data, then makes the edit with
    // it (write, on the window thread) and closes; `what` says what is computed. Act returns
    // false after it: the sheet closes once the edit is made.
    template <class Result>
    void ActBeside(const SnapshotWork::Variables& named, const QString& what,
                   std::function<Result(const DataModel&)> compute, std::function<void(Result&)> write)
    {
        SnapshotWork::Start<Result>(
            *Working(), *DataSet, named.Numerics, named.Categoricals, what,
            [compute = std::move(compute)](const DataModel& data, BesideWork::Run&) { return compute(data); },
            [this, write = std::move(write)](Result& result) { EditAndClose([&] { write(result); }); },
            [this] { ActionButton_Action(); });
    }
    // The sheet's work beside it.
    BesideWork* Working();

    void Refresh() override {}
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ActionButton_Action();
    // Makes the edit write, named in Undo as the sheet is titled, and closes the sheet.
    void EditAndClose(const std::function<void()>& write);
    BesideWork* working_ = nullptr;
    QPushButton* ActionButton = nullptr;
    QPushButton* CancelButton = nullptr;
    bool escapeCancels_ = true;
};

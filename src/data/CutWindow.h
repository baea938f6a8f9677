#pragma once
// A slice window: a small floating window bound to one data window that names one
// categorical variable (GroupMenu) and ticks some of its values (ValuesBox). An observation
// is inside its data window's slice when every open slice window accepts its value.
// Whenever the slice is recomputed (a tick, a sort, a column written, a reclassification)
// and whenever a cell of the variable is edited, the window lists the variables and the
// values as the data hold them now, keeping the variable by its column and each tick by its
// value's text. A value new to the list is ticked when every value listed before was (the
// slice left nothing out, and goes on leaving nothing out), else not; a variable that is
// no longer categorical gives way to the first that is, and the window says so. Every
// change of the slice made in the window (opening it, a tick, another variable, closing it)
// is one of its data window's named changes ("Slice"), which Undo and Redo put back.
#include "document/DocumentView.h"
#include "data/FloatingWindow.h"
#include "model/TextIndex.h"

#include <QPointer>
#include <QString>

#include <vector>

class DataWindow;
class LevelList;
class QComboBox;
class QLabel;
class QListView;
class QPushButton;

class CutWindow final : public FloatingWindow {
    Q_OBJECT
public:
    // What the slice is computed with (the variable's column and the values ticked).
    using Choice = SliceChoice;

    // Binds the window to the data window: it enters itself in the data window's Slices,
    // lists the categorical variables and places itself clear of the data window's other
    // floating windows; the slice is computed and the change recorded. The application
    // shows it. Given a choice (an Undo or a Redo putting a closed window back), it takes
    // entry `slot` of Slices and that choice, and neither computes nor records anything.
    explicit CutWindow(DataWindow& data, int slot = 0, const Choice* choice = nullptr);
    ~CutWindow() override;
    // Tests reach the controls through Access, which they define.
    struct Access;

    // The categorical variable chosen (its index in CategoricalVariable), 0 for none.
    int Variable() const;
    // True when the value is listed and ticked.
    bool IncludeCase(const QString& value) const;
    // Lists the variables and the chosen one's values afresh from the data, keeping the
    // choices as the header says. Raises no change of the slice.
    void FollowData();
    // The choice the slice was last computed with (a tick already made and not yet
    // computed is not in it).
    const Choice& Applied() const { return applied_; }
    // Puts a choice back as Undo and Redo do, quietly: the caller computes the slice.
    void Choose(const Choice& choice);
    // Leaves the data window's Slices and closes, without computing the slice or
    // recording a change: the caller does both.
    void Dismiss();
    // Places the window clear of the given windows (only horizontal extents count), and then,
    // where that spot hides a document of the frame, at the nearest spot clear of both.
    void FindSpotForMe(const std::vector<QWidget*>& windows);
    void GroupMenu_Change();
    void ValuesBox_CellAction();
    // The slice copy: a new data window of the rows whose value is ticked here.
    void PushButton1_Action();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<DataWindow> DataSet;
    // The window's index in its data window's Slices; 0 once it left them.
    int ChildID = 0;

    QComboBox* GroupMenu = nullptr;
    LevelList* Values = nullptr;
    QListView* ValuesBox = nullptr;
    QPushButton* PushButton1 = nullptr;
    // Says why the variable chosen gave way to another; empty otherwise.
    QLabel* Note = nullptr;

    // Clears this window's entry in its data window's Slices and recomputes the slice, a
    // change recorded for Undo.
    void Unregister();
    // A tick or a variable chosen: the slice computed again, a change recorded for Undo.
    void ChangeSlice();
    // Lists the categorical variables, keeping the column chosen where it still is one.
    void ListVariables();
    // Lists the chosen variable's values; ticks kept by text while the variable stays.
    void ShowValues();
    // Widens the popup, the list and the window to the longest variable name and value.
    void FitValues();
    // The listed values: value number k is Values's number k.
    TextIndex listed_;
    // The column whose values are listed (from 1), 0 for none.
    int listedColumn_ = 0;
    Choice applied_;
};

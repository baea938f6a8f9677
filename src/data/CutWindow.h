#pragma once
// A slice window: a small floating window of one data window that shows one condition of
// its document's slice: the categorical variable (GroupMenu) and the values it keeps inside,
// ticked (ValuesBox), listed in the order they first occur. An observation is inside the
// slice when every condition keeps its value. The window is a view: a tick, another
// variable, or closing the window sends the document the change ("Slice"), and the window
// shows the condition as the document then holds it. The document keeps each condition
// following the data (a value an edit adds is inside when every value was, else not; a
// variable no longer categorical gives way to the first that is, and the window says so).
// Undo and Redo change the conditions, and the windows follow: a condition gone closes its
// window, a condition brought back opens one.
#include "data/FloatingWindow.h"
#include "data/SliceHost.h"
#include "document/DataLink.h"
#include "document/SliceCondition.h"
#include "model/TextIndex.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class LevelList;
class QComboBox;
class QLabel;
class QListView;
class QPushButton;

class CutWindow final : public FloatingWindow {
    Q_OBJECT
public:
    // Edit > Slice: a new condition of the data window's slice, on the first categorical
    // variable with nothing ticked yet (every observation outside until the user ticks a
    // value or closes the window), recorded as a change; the window shows it, placed clear
    // of the data window's other floating windows. The application shows it.
    explicit CutWindow(SliceHost& data);
    // The window of the document's condition id, which exists already (an Undo or a Redo
    // brought it back): it neither changes nor records anything.
    CutWindow(SliceHost& data, int id);
    ~CutWindow() override;
    // Tests reach the controls through Access, which they define.
    struct Access;

    // The Id of the condition the window shows; 0 once it left it.
    int Id() const { return id_; }
    // The window shows condition id, which the data window is about to make.
    void Bind(int id) { id_ = id; }
    // Shows the condition as the document holds it: the variables as they now stand, the
    // chosen one's values, and their ticks. Raises no change.
    void Show(const SliceCondition& condition);
    // The popup lists the categorical variables as the document has them now (a Types
    // change, its Undo), the variable shown staying chosen; the condition is the document's
    // to move, and Show follows it.
    void FollowLists();
    // The categorical variable shown (its index in CategoricalVariable), 0 for none.
    int Variable() const;
    // True when the value is listed and ticked.
    bool IncludeCase(const QString& value) const;
    // Closes without changing the slice: its condition has gone from the document.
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
    DataLink<SliceHost> DataSet;
    int id_ = 0;

    QComboBox* GroupMenu = nullptr;
    LevelList* Values = nullptr;
    QListView* ValuesBox = nullptr;
    QPushButton* PushButton1 = nullptr;
    // Says why the variable shown before gave way to another; empty otherwise.
    QLabel* Note = nullptr;

    // Lists the document's categorical variables (VariableLists::Categorical, identifiers
    // too) and chooses column's.
    void ListVariables(int column);
    // Says so when the variable listed before gave way to column's, being no longer
    // categorical; hides the note otherwise.
    void SayGaveWay(int column);
    // Lists column's values and ticks those the condition keeps; the list stays as it is,
    // scrolled, while the values are the same.
    void ShowValues(const SliceCondition& condition);
    // Widens the popup, the list and the window to the longest variable name and value.
    void FitValues();
    // The listed values, shared with the document: value number k is Values's number k.
    std::shared_ptr<const TextIndex> listed_ = std::make_shared<const TextIndex>();
    // The column whose values are listed (from 1), 0 for none.
    int listedColumn_ = 0;
    // The numbers of the labels listed, row by row, where the order chosen for the column
    // puts them; empty: as they first occur.
    std::vector<int> listedOrder_;
};

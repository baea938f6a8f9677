#pragma once
// A slice window: a small floating window bound to one data window that names one
// categorical variable (GroupMenu) and ticks some of its values (ValuesBox). An observation
// is inside its data window's slice when every open slice window accepts its value.
#include "data/FloatingWindow.h"
#include "model/TextIndex.h"

#include <QPointer>

#include <vector>

class DataWindow;
class LevelList;
class QComboBox;
class QListView;
class QPushButton;

class CutWindow final : public FloatingWindow {
    Q_OBJECT
public:
    // Binds the window to the data window: it enters itself in the data window's Slices,
    // lists the categorical variables and places itself clear of the data window's other
    // floating windows. The application shows it.
    explicit CutWindow(DataWindow& data);
    ~CutWindow() override;
    // Tests reach the controls through Access, which they define.
    struct Access;

    // The categorical variable chosen (its index in CategoricalVariable), 0 for none.
    int Variable() const;
    // True when the value is listed and ticked.
    bool IncludeCase(const QString& value) const;
    void ShowValues();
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

    // Clears this window's entry in its data window's Slices and recomputes the slice.
    void Unregister();
    // Widens the popup, the list and the window to the longest variable name and value.
    void FitValues();
    // The listed values: value number k is Values's number k.
    TextIndex listed_;
};

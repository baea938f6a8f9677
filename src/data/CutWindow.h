#pragma once
// A slice window: a small floating window bound to one data window that names one
// categorical variable (GroupMenu) and ticks some of its values (ValuesBox). An observation
// is inside its data window's slice when every open slice window accepts its value.
#include <QPointer>
#include <QWidget>

#include "data/TextIndex.h"

class DataWindow;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class CutWindow : public QWidget {
    Q_OBJECT
public:
    // Opens on the front data window (Event_Open). Without one it shows "Could not get front
    // data window." and closes; Opened() then answers false.
    explicit CutWindow(QWidget* parent = nullptr);
    ~CutWindow() override;

    QPointer<DataWindow> DataSet;
    int ChildID = 0;

    QComboBox* GroupMenu = nullptr;
    QListWidget* ValuesBox = nullptr;
    QPushButton* PushButton1 = nullptr;

    bool Opened() const { return DataSet != nullptr; }
    // True when the value is listed and ticked.
    bool IncludeCase(const QString& value) const;
    void ShowValues();
    // Places the window clear of the given windows (only horizontal extents count).
    void FindSpotForMe(const std::vector<QWidget*>& windows);
    void GroupMenu_Change();
    void ValuesBox_CellAction();
    // The slice copy: a new data window of the rows whose value is ticked here.
    void PushButton1_Action();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Event_Open();
    // Clears this window's entry in its data window's Slices and recomputes the slice.
    void Unregister();
    bool filling_ = false;
    // The listed values: value number k is in row k - 1.
    TextIndex listed_;
};

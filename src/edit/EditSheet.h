#pragma once
// The base of the Edit menu's sheets: a window-modal sheet over its data window (App shows
// it) with a cancel button at the bottom left and an action button, the default, at the
// bottom right. Return presses the action button; Escape presses the cancel button when it
// is the sheet's cancel button. A sheet reads its data window when it opens and when its
// action runs, performs one edit and closes; it is never registered as a child.
#include "data/EditsData.h"
#include "windowkit/ChildWindow.h"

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

    void Refresh() override {}
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ActionButton_Action();
    QPushButton* ActionButton = nullptr;
    QPushButton* CancelButton = nullptr;
    bool escapeCancels_ = true;
};

#pragma once
// Edit > Order...: the levels of a categorical variable dragged into a new order and
// renumbered to it; every open window of the data window recomputes at once.
#include "edit/EditSheet.h"

class LevelList;
class QListView;

class OrderWindow final : public EditSheet {
    Q_OBJECT
public:
    explicit OrderWindow(DataSource& data);

    // Tests reach the controls and state through Access, which they define.
    struct Access;

protected:
    void FillPopups() override;
    bool Act() override;

private:
    void ShowValues();

    QComboBox* VariableMenu = nullptr;
    // One row per level, top first; each row keeps the level number it had.
    LevelList* Levels = nullptr;
    QListView* ValuesBox = nullptr;
};

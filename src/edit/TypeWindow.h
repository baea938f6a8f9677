#pragma once
// Edit > Types...: each numeric variable with few distinct values ticked to be treated as
// categorical or unticked to be treated as continuous, until the data window next
// reclassifies its variables. A note below the list states the rule that lists a variable
// and names the numeric variables it leaves out, with their counts of distinct values.
#include "edit/EditSheet.h"

class QLabel;
class QListWidget;

class TypeWindow final : public EditSheet {
    Q_OBJECT
public:
    explicit TypeWindow(DataSource& data);

    // Tests reach the controls and state through Access, which they define.
    struct Access;

protected:
    void FillPopups() override;
    bool Act() override;

private:
    // One checkable row per listed variable, keeping its column position as its data.
    QListWidget* VariablesBox = nullptr;
    // The rule and the numeric variables left out of the list.
    QLabel* LeftOut = nullptr;
};

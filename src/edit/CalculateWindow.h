#pragma once
// Edit > Combine...: a numeric column computed row by row from two numeric variables by a
// difference, quotient, sum or product, headed such as "Height/Weight".
#include "edit/EditSheet.h"

class CalculateWindow final : public EditSheet {
    Q_OBJECT
public:
    explicit CalculateWindow(DataSource& data);

    // Tests reach the controls and state through Access, which they define.
    struct Access;

protected:
    void FillPopups() override;
    bool Act() override;

private:
    QComboBox* XMenu = nullptr;
    QComboBox* YMenu = nullptr;
    QComboBox* CombineMenu = nullptr;
};

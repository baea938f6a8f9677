#pragma once
// Edit > Counts...: one numeric column named as the data set's counts, each row then standing
// for that many alike observations, or none. A column whose values are not whole numbers of
// 0 or more is refused with the reason, and the sheet stays open.
#include "edit/EditSheet.h"

class CountsWindow final : public EditSheet {
    Q_OBJECT
public:
    explicit CountsWindow(DataSource& data);

    // Tests reach the controls and state through Access, which they define.
    struct Access;

protected:
    void FillPopups() override;
    bool Act() override;

private:
    // "None", then every column that holds numbers, each item carrying its column (from 1;
    // 0 for none); the counts named now chosen.
    QComboBox* ColumnMenu = nullptr;
};

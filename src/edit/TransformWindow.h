#pragma once
// Edit > Transform...: a column holding a transform of one variable, headed such as
// "Log10(Height)": level codes or day counts of a categorical variable; logarithms, powers,
// roots, the reciprocal, ranks or standard scores of a numeric one.
#include "edit/EditSheet.h"

class TransformWindow final : public EditSheet {
    Q_OBJECT
public:
    explicit TransformWindow(DataWindow& data);

    QComboBox* XMenu = nullptr;
    QComboBox* TMenu = nullptr;
    QLabel* CensoringText = nullptr;
    QComboBox* CensoringMenu = nullptr;

protected:
    void FillPopups() override;
    bool Act() override;

private:
    void XMenu_Change();
    void TMenu_Change();
    bool ChosenIsCategorical() const;
};

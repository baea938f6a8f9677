#pragma once
// Edit > Transform...: a column holding a transform of one variable, headed such as
// "Log10(Height)": level codes or day counts of a categorical variable; logarithms, powers,
// roots, the reciprocal, ranks or standard scores of a numeric one.
#include "edit/EditSheet.h"
#include "edit/Transformation.h"

class TransformWindow final : public EditSheet {
    Q_OBJECT
public:
    explicit TransformWindow(DataSource& data);

    // Tests reach the controls and state through Access, which they define.
    struct Access;

protected:
    void FillPopups() override;
    bool Act() override;

private:
    void XMenu_Change();
    void TMenu_Change();
    bool ChosenIsCategorical() const;
    // The transform chosen; its items change with the variable's type, so each keeps its own.
    Transformation::Kind ChosenTransform() const;

    QComboBox* XMenu = nullptr;
    QComboBox* TMenu = nullptr;
    QLabel* CensoringText = nullptr;
    QComboBox* CensoringMenu = nullptr;
};

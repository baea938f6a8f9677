#pragma once
// Edit > Split...: a numeric variable split at a round value chosen on a slider into a
// "Yes"/"No" column headed such as "Height ≥ 170", with the counts at or above the split
// ("High") and below it ("Low") inside the current slice.
#include "edit/EditSheet.h"
#include "edit/SplitGrid.h"

#include <optional>
#include <vector>

class QSlider;

class SplitWindow final : public EditSheet {
    Q_OBJECT
public:
    explicit SplitWindow(DataSource& data);

    // Tests reach the controls and state through Access, which they define.
    struct Access;

protected:
    void FillPopups() override;
    // The data window's slices changed: the values, the grid and the counts again.
    void Refresh() override;
    bool Act() override;

private:
    void VariableMenu_Change();
    void GetData();
    void SplitPoints();
    void ShowSplit();

    QComboBox* VariableMenu = nullptr;
    QSlider* SplitSlider = nullptr;
    QLabel* SplitText = nullptr;
    QLabel* LowCountText = nullptr;
    QLabel* HighCountText = nullptr;
    QLabel* LowText = nullptr;
    QLabel* HighText = nullptr;

    // The values of the chosen variable inside the slice (from index 1) and their grid;
    // no grid before the first variable with values, or for a range that cannot be split.
    std::vector<double> X{0.0};
    std::optional<SplitGrid::Grid> Grid;
};

#pragma once
// The face feature window ("Chernoff Features"): which plotted variable drives each of the
// twenty features of a face glyph, with a popup to change one and a button that redraws the
// owning multivariate plots window. Its owner makes it hidden and closes it with itself.
#include "windowkit/AnchoredLayout.h"

#include <QWidget>

#include <functional>

class DataModel;
class DataSource;
class QComboBox;
class QPushButton;
class QTableWidget;
struct StarFields;

class ChernoffControlWindow final : public QWidget {
    Q_OBJECT
public:
    // `star` is the owner's state (its ChernoffMap is edited here); `redraw` redraws the owner.
    ChernoffControlWindow(StarFields& star, std::function<void()> redraw, QWidget* parent = nullptr);
    ~ChernoffControlWindow() override;

    // Column 1 of row feature - 1: the name of the variable that drives that feature, kept
    // with the variable's numeric index, which the popup's items keep too (features 1 .. 20;
    // any other feature is no row: nothing is set and the name is empty).
    void SetFeatureVariable(int feature, const QString& name, int variable);
    QString FeatureVariable(int feature) const;
    // The popup lists the continuous variables of that data window.
    void FillVariables(const DataSource& data);
    // After the popup followed the document's list (its owner's popups all do): a variable
    // gone from the data, or no longer continuous, leaves the popup, which then shows the
    // first variable. Its item only sets a row's feature, which the owner's ranges make
    // again: it is no choice the owner draws by, to be kept until an Undo.
    void FollowVariables(const DataModel& model);

    // Tests reach the controls through Access, which they define.
    struct Access;

    // A row chosen in the list selects its variable in the popup, when the popup has it.
    void MapBox_Change();
    // A variable chosen in the popup drives the chosen row's feature: its name goes into the
    // row, and the map entry becomes the variable's plotted position, or 0 (the feature's
    // low value) when the variable is not plotted.
    void VariableMenu_Change();
    // Redraws the owner; ranges, order and map are not recomputed.
    void UpdateButton_Action();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTableWidget* MapBox = nullptr;
    QComboBox* VariableMenu = nullptr;
    QPushButton* UpdateButton = nullptr;
    StarFields& star_;
    std::function<void()> redraw_;
    AnchoredLayout layout_;
};

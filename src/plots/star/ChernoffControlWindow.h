#pragma once
// The face feature window ("Chernoff Features"): which plotted variable drives each of the
// twenty features of a face glyph, with a popup to change one and a button that redraws the
// owning multivariate plots window. Its owner makes it hidden and closes it with itself.
#include <QWidget>

#include <functional>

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

    // Column 1 of row feature - 1: the name of the variable that drives that feature.
    void SetFeatureVariable(int feature, const QString& name);
    QString FeatureVariable(int feature) const;

    QTableWidget* MapBox = nullptr;
    QComboBox* VariableMenu = nullptr; // filled by the owner with its continuous variables
    QPushButton* UpdateButton = nullptr;

private:
    StarFields& star_;
    std::function<void()> redraw_;
};

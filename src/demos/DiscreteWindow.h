#pragma once
// Learn > Calculate Probabilities: the point and tail probabilities of a binomial or a
// Poisson distribution, recomputed at every keystroke in the fields of the chosen tab.
#include "demos/DemoWindow.h"

class QLabel;
class QLineEdit;
class QTabWidget;

class DiscreteWindow final : public DemoWindow {
    Q_OBJECT
public:
    DiscreteWindow();

    // Tests reach the controls and state through Access, which they define.
    struct Access;

private:
    QTabWidget* DistributionPanel;
    QLineEdit* NField;
    QLineEdit* PField;
    QLineEdit* XField;
    QLineEdit* LambdaField;
    QLineEdit* PoissonXField;
    QLabel* ExactText;
    QLabel* GText;
    QLabel* LText;

    void DistributionPanel_Change();
    void ShowBinomial();
    void ShowPoisson();
};

#pragma once
// Learn > Calculate Probabilities: the point and tail probabilities of a binomial or a
// Poisson distribution, recomputed at every keystroke in the fields of the chosen tab.
// Edit > Copy copies the three probabilities shown, each beside its label.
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

    bool MenuAction(Command command) override;
    void EnableMenuItems(Enabler& enable) override;

    // The tab and every field as typed.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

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
    // The labels beside ExactText, GText and LText.
    QLabel* ResultLabels[3] = {};

    void DistributionPanel_Change();
    void ShowBinomial();
    void ShowPoisson();
};

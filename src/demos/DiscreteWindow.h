#pragma once
// Learn > Calculate Probabilities: the point and tail probabilities of a binomial or a
// Poisson distribution, recomputed at every keystroke in the fields of the chosen tab.
#include "data/AppServices.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QTabWidget;

class DiscreteWindow final : public QWidget, public DocumentWindow {
    Q_OBJECT
public:
    explicit DiscreteWindow(QWidget* parent = nullptr);

    void Event_Activate() override {}
    bool MenuAction(const QString& item) override;
    void EnableMenuItems(Enabler& enable) override;

    QTabWidget* DistributionPanel;
    QLineEdit* NField;
    QLineEdit* PField;
    QLineEdit* XField;
    QLineEdit* LambdaField;
    QLineEdit* PoissonXField;
    QLabel* ExactText;
    QLabel* GText;
    QLabel* LText;

private:
    void DistributionPanel_Change();
    void ShowBinomial();
    void ShowPoisson();
};

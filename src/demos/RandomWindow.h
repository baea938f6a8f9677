#pragma once
// Learn > Random Numbers: draws a normal, uniform (optionally whole and summed) or exponential
// sample and hands it over as a new one-column data window. The window stays open for more.
#include "demos/DemoWindow.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

class RandomWindow final : public DemoWindow {
    Q_OBJECT
public:
    RandomWindow();

    // Puts the fixed table of random digits on the clipboard; no command reaches it.
    static void MakeTable();

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // The variable's name, the tab, every field as typed, the integer box and the two
    // popups by their numbers.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

private:
    QLineEdit* VariableField;
    QTabWidget* DistributionPanel;
    QLineEdit* NormalMean;
    QLineEdit* NormalStandardDeviation;
    QLineEdit* LowerField;
    QLineEdit* UpperField;
    QCheckBox* IntegerBox;
    QComboBox* SumMenu;
    QLineEdit* ExponentialMeanField;
    QComboBox* SampleMenu;
    QPushButton* GenerateButton;

    void GenerateButton_Action();
    // A new data window of the sample's elements 1..n under the title, made the front data
    // window.
    void CreateDataWindow(const std::vector<double>& sample, const QString& title);
};

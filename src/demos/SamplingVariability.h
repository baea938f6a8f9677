#pragma once
// The "Sampling Variability" sheet over the front data window: a response, an optional
// predictor and a sample size; Generate resamples the data window and opens the sample
// statistics as a new data window: proportions of the first row's category for a
// categorical response, least-squares lines with a continuous predictor, else means,
// standard deviations, z and t.
#include "windowkit/ChildWindow.h"

class QComboBox;
class QPushButton;

class SamplingVariability final : public ChildWindow {
    Q_OBJECT
public:
    explicit SamplingVariability(DataSource& data);

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // Generates and closes the sheet; a choice that has nothing to generate says why and
    // leaves the sheet open.
    void GenerateButton_Action();

    // The response and the predictor by heading (a null predictor: None) and the sample
    // size by its number.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

protected:
    void FillPopups() override;
    void Refresh() override {}
    // Samples are drawn from the observations the counts stand for, and the window says so.
    bool TakesCounts() const override { return true; }
    QString CountsOwnSentence() const override;
    // As every sheet: Return presses Generate, Escape presses Cancel.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QComboBox* VariableMenu;
    QComboBox* PredictorMenu;
    QComboBox* SampleMenu;
    QPushButton* PushButton1;
    QPushButton* GenerateButton;
};

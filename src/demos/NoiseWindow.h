#pragma once
// Learn > Noise: white, pink or brown noise made into a melody: two independent sequences,
// for the pitches and the durations, handed over as a new data window of notes.
#include "demos/DemoWindow.h"

class QCheckBox;
class QComboBox;
class QPushButton;

class NoiseWindow final : public DemoWindow {
    Q_OBJECT
public:
    NoiseWindow();

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // The number of notes, the colour, its method and the dice.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

private:
    QComboBox* SampleMenu;
    QComboBox* ColourMenu;
    QComboBox* MethodMenu;
    QCheckBox* DiceCheck;
    QPushButton* GenerateButton;

    // The methods of the chosen colour, the first selected; dice are not for brown noise.
    void ShowMethods();
    void GenerateButton_Action();
};

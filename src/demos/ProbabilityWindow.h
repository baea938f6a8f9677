#pragma once
// The "Continuous Distributions" calculator: a probability typed in PField becomes its
// statistic in StatField and a statistic typed in StatField its probability in PField, for
// the standard normal, t, chi-square, F and the studentized range, one page each; every
// conversion redraws the page's density with the probability shaded.
//
// Only the user's edits start a conversion (textEdited); the field the user typed in last
// drives, and a change of page, direction or slider recomputes the other field from it.
#include "demos/DemoWindow.h"
#include "demos/ProbabilityConversions.h"

#include <vector>

class Canvas;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class QTabWidget;

class ProbabilityWindow final : public DemoWindow {
    Q_OBJECT
public:
    ProbabilityWindow();

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // Probability to statistic, and statistic to probability; each redraws the page.
    void CalculateStatistic();
    void CalculateProbability();

    void DrawNormal();
    void DrawStudents();
    void DrawChiSquare();
    void DrawF();
    // The studentized range has no plot: a blank plot of the canvas, never displayed.
    void DrawStudentizedRange();
    // The table generator's default table to the clipboard; no control of the window calls it.
    void MakeTable();

    // The page, the direction, every slider, and the field typed in last with its text as
    // typed (the other field is computed from it).
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

private:
    // Raised only while the window writes one of its own fields.
    bool IgnoreChange = false;
    // True when the statistic was typed last, false while the probability drives.
    bool StatChange = false;

    QLineEdit* PField;
    QLineEdit* StatField;
    QTabWidget* ProbabilityPanel;
    QComboBox* DirectionMenu;
    QSlider* DFSlider;
    QSlider* ChiDFSlider;
    QSlider* NumDFSlider;
    QSlider* DenDFSlider;
    QSlider* QDFSlider;
    QSlider* GroupsSlider;
    QLabel* DFText;
    QLabel* ChiDFText;
    QLabel* NumDFText;
    QLabel* DenDFText;
    QLabel* QDFText;
    QLabel* GroupsText;
    Canvas* NormalCanvas;
    Canvas* tCanvas;
    Canvas* ChiCanvas;
    Canvas* FCanvas;
    Canvas* QCanvas;

    void PField_TextEdited();
    void StatField_TextEdited();
    void ProbabilityPanel_Change(int page);
    // The conversion that the field typed in last asks for.
    void Recalculate();
    void WriteField(QLineEdit* field, const QString& text);
    void DrawPage();
    ProbabilityConversions::Setting CurrentSetting() const;
    // The distribution of the page in front.
    ProbabilityConversions::Distribution CurrentPage() const;
    ContinuousPlots::Direction NormalDirection() const;
    std::optional<double> Statistic() const;

    struct Range {
        int Low, High, Initial;
    };
    QSlider* MakeParameter(const QString& caption, int left, int captionWidth, int sliderWidth, Range range,
                           QLabel*& valueText, bool labelFollows = true);
    QLabel* MakeText(const QString& text, QRect designed, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    Canvas* MakeCanvas();
    // The labels that follow their sliders at once, from the sliders' values.
    void ShowParameters();
    std::vector<std::pair<QSlider*, QLabel*>> following_;
    // The controls of the page being built, shown only while it is selected.
    std::vector<std::vector<QWidget*>> pages_;
};

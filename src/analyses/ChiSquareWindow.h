#pragma once
// The two-way tables window (Analyze > Two-Way Tables): a response variable of its data
// window against a group variable, on three pages. "Chi-Square" tests their independence;
// for two-by-two tables "Proportion" compares the success proportions of the two groups
// and "Ratio" gives the odds ratio or the relative risk. The page shown is recomputed at
// every change of a control, every activation and every change the data window broadcasts;
// on large data beside the window (SnapshotWork), the page showing its last result meanwhile.
#include "windowkit/ChildWindow.h"

#include <functional>

class BesideWork;
namespace TwoWay {
struct TwoByTwo;
}
class DataModel;
class QComboBox;
class QFrame;
class QLabel;
class QTabWidget;
class ReportTable;

class ChiSquareWindow final : public ChildWindow {
    Q_OBJECT
public:
    explicit ChiSquareWindow(DataSource& data);

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // The choices (the response and group variables, the page, the success and numerator
    // levels and the options) as one value, and taken back from one.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

    // Recomputes the page shown.
    void ShowResults();

    // The last characters typed (at most seven) while the relative risk shows.
    QString TypedWord() const { return typed_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Its tables are counted with the data set's counts.
    bool TakesCounts() const override { return true; }
    void FillPopups() override;
    // Brings the level popups up to the data's (the levels chosen stay chosen), then
    // recomputes.
    void Refresh() override;
    bool OwnMenuAction(Command command) override;
    void EnableOwnMenuItems(Enabler& enable) override;

    // The categorical variable a variable popup names (its index from 1), 0 when none.
    int Chosen(const QComboBox* menu) const;
    // The levels a level popup lists for the variable a variable popup names: its two
    // levels, or none when it has another number.
    int ListedLevels(const QComboBox* variable) const;
    // Fills the level popup with the variable's two levels, or leaves it empty.
    void FillLevels(const QComboBox* variable, QComboBox* levels);
    // The code now of the level a level popup shows for the variable a variable popup
    // names; 0 for none.
    int ChosenLevel(const QComboBox* variable, const QComboBox* levels) const;
    void ShowPageControls();
    // Computes the page's Result from the response and group variables' part of the data,
    // and shows it.
    template <class Result>
    void Compute(std::function<Result(const DataModel&)> compute, std::function<void(Result&)> show);
    void ShowChiSquare(const ReportTable& table);
    // A two-by-two page: its report of the variables' two-by-two table, or nothing in text
    // where they make none.
    void ShowTwoByTwo(QLabel& text, std::function<QString(const TwoWay::TwoByTwo&)> report);

    void RowMenu_Change();
    void ColumnMenu_Change();
    void MethodPanel_Change();

    QString typed_;
    BesideWork* working_ = nullptr; // the page's computation, beside the window on large data

    QLabel* RowText = nullptr;
    QComboBox* RowMenu = nullptr;
    QLabel* ColumnText = nullptr;
    QComboBox* ColumnMenu = nullptr;
    QLabel* ShowText = nullptr;
    QComboBox* ShowMenu = nullptr;
    QTabWidget* MethodPanel = nullptr;
    ReportBox* StatsBox = nullptr;
    QLabel* ZText = nullptr;
    QFrame* Separator2 = nullptr;
    QLabel* StaticText4 = nullptr;
    QComboBox* SEMenu = nullptr;
    QLabel* AlternativeText = nullptr;
    QComboBox* AlternativeMenu = nullptr;
    QLabel* ORText = nullptr;
    QFrame* Separator1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QComboBox* RatioMenu = nullptr;
    QLabel* StaticText6 = nullptr;
    QComboBox* NumeratorMenu = nullptr;
};

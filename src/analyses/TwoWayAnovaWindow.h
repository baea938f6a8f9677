#pragma once
// The two-way ANOVA window (Analyze > Two-Way ANOVA): a continuous response of its data
// window by two categorical factors, each fixed or random, as the analysis of variance table
// of a balanced design with interaction. Every popup change recomputes, and so does a change
// of the data, once told or at the next activation, only when the data differ from those the
// table was computed from; on large data beside the window (SnapshotWork), the last table
// showing meanwhile. Edit > Copy copies the table.
#include "analyses/TwoWayAnovaTable.h"
#include "data/EditsData.h"
#include "windowkit/ChildWindow.h"

#include <vector>

class BesideWork;
class QComboBox;
class QLabel;
class ReportBox;

class TwoWayAnovaWindow final : public ChildWindow, private EditsData {
    Q_OBJECT
public:
    explicit TwoWayAnovaWindow(DataSource& data);

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // The choices (the response, the two factors and their types) as one value, and taken
    // back from one.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

    // Reads the three variables and the factor types and rebuilds the table.
    void TwoWayAnova();

private:
    // Each response stands for its row's count of observations.
    bool TakesCounts() const override { return true; }
    void FillPopups() override;
    void Refresh() override { TwoWayAnova(); }
    bool OwnMenuAction(Command command) override;
    void EnableOwnMenuItems(Enabler& enable) override;

    // The categorical variable a factor popup names, 0 when it names none.
    int FactorOf(const QComboBox* menu) const;
    // Labels each factor's type popup with the factor's name.
    void NameFactorTypes();

    QWidget* MethodPanel = nullptr;
    ReportBox* ANOVABox = nullptr;
    QLabel* RowsText = nullptr;
    QComboBox* RowTypeMenu = nullptr;
    QComboBox* ColumnTypeMenu = nullptr;
    QLabel* ColumnsText = nullptr;
    QComboBox* VariableMenu = nullptr;
    QLabel* StaticText1 = nullptr;
    QComboBox* RowsMenu = nullptr;
    QComboBox* ColumnsMenu = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText4 = nullptr;

    BesideWork* working_ = nullptr; // the table's computation, beside the window on large data
    int vid = 0;
    int rid = 0;
    int cid = 0;
    // The square root of the error mean square of the current table; 0 without an error
    // term.
    double ResidualStandardDeviation = 0;
    // The counts and sums of the filled cells of the current table, whose means the
    // residuals are taken about.
    Inference::CellSums CellSums;
};

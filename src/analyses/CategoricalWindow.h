#pragma once
// The categorical variable window (Analyze > Categorical): one categorical variable of its
// data window, on two pages. "Chi-Square" tests its level counts against probabilities
// the user types into the table's probability column; "Proportion" gives the interval and
// the z test of one level's proportion. The page shown is recomputed at every change of a
// control, every activation and every change the data window broadcasts; its levels are
// counted beside the window on large data (SnapshotWork), the page showing its last result
// meanwhile.
#include "model/SharedColumn.h"
#include "model/TextIndex.h"
#include "windowkit/ChildWindow.h"

#include <QString>

#include <functional>
#include <vector>

class BesideWork;
class ProbabilityBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTabWidget;

class CategoricalWindow final : public ChildWindow {
    Q_OBJECT
public:
    explicit CategoricalWindow(DataSource& data);

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // The choices (the variable, the page, the probabilities typed, the success level, the
    // test value and the options) as one value, and taken back from one.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

    // Recomputes the page shown.
    void ShowAnalysis();
    void ShowChiSquare();
    void ShowProportion();

private:
    // Its levels are counted with the data set's counts.
    bool TakesCounts() const override { return true; }
    void FillPopups() override;
    // Brings the success levels up to the data's (the level chosen stays chosen), then
    // recomputes.
    void Refresh() override;
    bool OwnMenuAction(Command command) override;
    void EnableOwnMenuItems(Enabler& enable) override;

    // The categorical variable the popup names (its index from 1), 0 when it names none.
    int ChosenVariable() const;
    // The success level chosen in ShowMenu (its index from 1), 0 when it is no level.
    int ChosenLevel(int v) const;
    // Shows the controls of the page selected.
    void ShowPageControls();
    // Counts the levels of categorical variable v from its part of the data, makes the
    // page's Result of the counts and shows it.
    template <class Result>
    void FromCounts(int v, std::function<Result(const std::vector<double>&)> make, std::function<void(Result&)> show);

    void VariableMenu_Change();
    void MethodPanel_Change();
    void StatsBox_CellAction(int row, int column, const QString& text);

    // The hypothesised probability of each level of the analysed variable, from index 1,
    // in level order. For the same variable each probability typed stays with its level's
    // label whatever an edit does to the levels: a level the variable did not have gets the
    // equal share 1/k of k levels, and a level edited away keeps its typed probability for
    // when it returns (an Undo). Another variable of as many levels takes them by position;
    // one of another number of levels, 1/k each.
    std::vector<double> PR{0.0};
    // The labels PR was last shown beside (from index 1), shared with the model's names as
    // they were then, and their variable's column.
    SharedColumn<QString> prLabels_;
    int prColumn_ = 0;
    // The probabilities typed for that variable, by label: label number i has typedValues_(i).
    TextIndex typedLabels_;
    std::vector<double> typedValues_{0.0};
    // PR for the k labels (from index 1, k >= 2) of the variable in column now.
    void ProbabilitiesFor(int column, const SharedColumn<QString>& labels, int k);

    QLabel* StaticText2 = nullptr;
    QComboBox* VariableMenu = nullptr;
    QTabWidget* MethodPanel = nullptr;
    ProbabilityBox* StatsBox = nullptr;
    QLabel* ZText = nullptr;
    QFrame* Separator1 = nullptr;
    QLabel* StaticText4 = nullptr;
    QComboBox* ShowMenu = nullptr;
    QLabel* TestText = nullptr;
    QLineEdit* TestField = nullptr;
    QLabel* StaticText1 = nullptr;
    QComboBox* SEMenu = nullptr;
    QLabel* AlternativeText = nullptr;
    QComboBox* AlternativeMenu = nullptr;
    BesideWork* working_ = nullptr; // the page's counts, beside the window on large data
};

#pragma once
// The principal components window (Summarize > Principal Components): one list that is at
// once the choice of variables and the result. Every numeric variable treated as
// continuous has a row with a check box, listed again after every change of the data (a
// tick kept by its column; a variable new to the list unticked); with two or more ticked,
// the list shows each component's share of the variability and the loadings of the ticked
// variables. It recomputes at every tick, every change the data window broadcasts and every
// activation after the data changed. Store computes again from the data as they stand, writes
// the component scores into the data window as columns PC1, PC2, ... and closes the window.
// Both computations run beside the window on large data (SnapshotWork.h): a Cancel of Store
// writes nothing and leaves the window open.
#include "analyses/PrincipalComponents.h"
#include "data/EditsData.h"
#include "windowkit/ChildWindow.h"

#include <optional>
#include <vector>

class BesideWork;
class QPushButton;
class ReportBox;

class PCAWindow final : public ChildWindow, private EditsData {
    Q_OBJECT
public:
    explicit PCAWindow(DataSource& data);

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // The choices (the variables ticked) as one value, and taken back from one.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

    void ShowPCA();
    void PushButton1_Action();

private:
    // Each row stands for its count of observations in the correlations and the scores.
    bool TakesCounts() const override { return true; }
    void FillPopups() override;
    void Refresh() override
    {
        FollowData();
        ShowPCA();
    }
    // The rows afresh for the variables treated as continuous now, the ticks kept.
    void FollowData();

    // The variable rows' names and columns, from index 1.
    std::vector<QString> names_{QString()};
    std::vector<int> columns_{0};

    ReportBox* PCABox = nullptr;
    QPushButton* PushButton1 = nullptr;

    // The rows ticked now (from index 1), and the ticked variables' indices in
    // ContinuousVariable, in row order, from index 1.
    std::vector<bool> Ticked() const;
    std::vector<int> TickedVariables(const std::vector<bool>& ticked) const;

    // The components shown, and the ticks they were computed for; nothing when the table
    // shows none.
    std::optional<Multivariate::Components> Last;
    std::vector<bool> shownTicks_;
    BesideWork* working_ = nullptr; // the components and the stored scores, beside on large data
};

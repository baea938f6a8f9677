#include "analyses/PCAWindow.h"

#include "data/ColumnWriter.h"
#include "data/DataSource.h"
#include "numerics/Arrays.h"
#include "beside/BesideWork.h"
#include "windowkit/ReportBox.h"
#include "beside/ResultPlace.h"
#include "windowkit/SnapshotWork.h"
#include "windowkit/WindowChoiceControls.h"
#include "windowkit/WindowChoices.h"

#include <QJsonArray>
#include <QPushButton>

#include <algorithm>
#include <optional>

using Arrays::At;

namespace {

// A ticked row (from 1) as a variable popup's item is written (WindowChoices::Variable): its
// heading and, when rows before it share that heading, its place among them.
QJsonValue TickedVariable(const std::vector<QString>& names, int i)
{
    QJsonObject variable{{QStringLiteral("heading"), names[At(i)]}};
    const auto among = std::count(names.begin() + 1, names.begin() + At(i) + 1, names[At(i)]);
    if (among > 1) variable.insert(QStringLiteral("among"), static_cast<int>(among));
    return variable;
}

// The row (from 1) that such a value names; 0 for none.
int RowOfTicked(const std::vector<QString>& names, const QJsonValue& variable)
{
    const std::optional<QString> heading = WindowChoices::TextOf(variable.toObject().value(QStringLiteral("heading")));
    const QJsonValue among = variable.toObject().value(QStringLiteral("among"));
    const std::optional<int> place =
        among.isUndefined() ? std::optional<int>(1) : WindowChoices::WholeIn(among, 1, 1 << 30);
    if (!heading || !place) return 0;
    int seen = 0;
    for (int i = 1; i <= UBound(names); ++i)
        if (names[At(i)] == *heading && ++seen == *place) return i;
    return 0;
}

} // namespace

PCAWindow::PCAWindow(DataSource& data)
    : ChildWindow(data, QStringLiteral("Principal Component Analysis"), QSize(430, 260), QSize(430, 260),
                  Activation::Follows),
      EditsData(data)
{
    PCABox = new ReportBox(this);
    PCABox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PushButton1 = new QPushButton(QStringLiteral("Store"), this);
    PushButton1->setAutoDefault(false);
    Place(PCABox, {20, 14, 390, 190}, Left | Top | Right | Bottom);
    Place(PushButton1, {181, 220, 69, 20}, Left | Bottom);
    CopyFrom(PCABox);
    working_ = new BesideWork(this);
    ResultPlace::Mark(*PCABox);
    QObject::connect(PCABox, &ReportBox::CheckAction, this, &PCAWindow::ShowPCA);
    QObject::connect(PushButton1, &QPushButton::clicked, this, &PCAWindow::PushButton1_Action);
}

void PCAWindow::FillPopups()
{
    const DataModel& data = DataSet->Model();
    for (int i = 1; i <= UBound(data.ContinuousVariable()); ++i)
        if (data.TreatAsContinuous()[At(i)]) {
            names_.push_back(data.ContinuousVariable()[At(i)]);
            columns_.push_back(data.ColumnOfNumeric(i));
        }
    PCABox->Show(Multivariate::ComponentsTable(names_, {}, std::nullopt));
}

void PCAWindow::FollowData()
{
    if (!AllowPlot || !DataSet) return;
    std::vector<int> tickedColumns;
    for (int i = 1; i <= UBound(names_); ++i)
        if (PCABox->CellChecked(Multivariate::FirstVariableRow + i - 1, 0)) tickedColumns.push_back(columns_[At(i)]);
    const std::vector<int> before = columns_;
    names_.assign(1, QString());
    columns_.assign(1, 0);
    std::vector<bool> ticked{false};
    const DataModel& data = DataSet->Model();
    for (int i = 1; i <= UBound(data.ContinuousVariable()) && i <= UBound(data.TreatAsContinuous()); ++i)
        if (data.TreatAsContinuous()[At(i)]) {
            const int column = data.ColumnOfNumeric(i);
            names_.push_back(data.ContinuousVariable()[At(i)]);
            columns_.push_back(column);
            const bool listed = std::find(before.begin() + 1, before.end(), column) != before.end();
            ticked.push_back(listed && std::find(tickedColumns.begin(), tickedColumns.end(), column) != tickedColumns.end());
        }
    // Other variables: the list starts again with the two columns it opened with.
    if (columns_ != before) PCABox->setColumnCount(2);
    // The table shown stays, its components too, while nothing it lists changed: the new ones
    // replace them once computed.
    const bool same = columns_ == before && ticked == shownTicks_;
    PCABox->Show(Multivariate::ComponentsTable(names_, ticked, same ? Last : std::nullopt));
}

std::vector<bool> PCAWindow::Ticked() const
{
    std::vector<bool> ticked{false};
    for (int i = 1; i <= UBound(names_); ++i) ticked.push_back(PCABox->CellChecked(Multivariate::FirstVariableRow + i - 1, 0));
    return ticked;
}

std::vector<int> PCAWindow::TickedVariables(const std::vector<bool>& ticked) const
{
    // A ticked row is found by its column at each computation: the variable may have moved,
    // and another column may share its heading.
    std::vector<int> vid{0};
    for (int i = 1; i <= UBound(names_) && i <= UBound(ticked); ++i)
        if (ticked[At(i)]) vid.push_back(DataSet->Model().NumericOfColumn(columns_[At(i)]));
    return vid;
}

namespace {

// Whether the ticked variables vid make components: two or more, each still numeric (a
// variable no longer numeric is looked up as 0).
bool MakesComponents(const std::vector<int>& vid)
{
    return UBound(vid) >= 2 && std::find(vid.begin() + 1, vid.end(), 0) == vid.end();
}

std::vector<int> Named(const std::vector<int>& vid) { return {vid.begin() + 1, vid.end()}; }

} // namespace

void PCAWindow::ShowPCA()
{
    if (!DataSet) return;
    const std::vector<bool> ticked = Ticked();
    const std::vector<int> vid = TickedVariables(ticked);
    auto show = [this, ticked, names = names_](std::optional<Multivariate::Components>& components) {
        Last = std::move(components);
        shownTicks_ = ticked;
        PCABox->Show(Multivariate::ComponentsTable(names, ticked, Last));
    };
    if (!MakesComponents(vid)) {
        working_->Cancel();
        std::optional<Multivariate::Components> none;
        show(none);
        return;
    }
    SnapshotWork::Start<std::optional<Multivariate::Components>>(
        *working_, *DataSet, Named(vid), {}, QStringLiteral("Finding the principal components..."),
        [vid](const DataModel& data, BesideWork::Run&) { return Multivariate::PrincipalComponents(data, vid); },
        std::move(show), [this] { ShowPCA(); });
}

namespace {

// What Store writes: the score columns with their headings, none without components.
struct StoredScores {
    std::vector<QString> Headings;
    // Made into columns beside the window, so that landing them reads no text per cell.
    std::vector<CellColumn> Columns;
};

StoredScores ScoresOf(const DataModel& data, const std::vector<int>& vid)
{
    StoredScores stored;
    if (!MakesComponents(vid)) return stored;
    const std::optional<Multivariate::Components> components = Multivariate::PrincipalComponents(data, vid);
    if (!components || UBound(vid) != components->Count) return stored;
    const std::vector<std::vector<double>> scores = Multivariate::ComponentScores(data, vid, *components);
    for (int l = 1; l <= components->Count; ++l) {
        stored.Headings.push_back(QStringLiteral("PC") + QString::number(l));
        stored.Columns.push_back(CellColumn::FromTexts(Multivariate::ScoreTexts(scores[At(l)])));
    }
    return stored;
}

} // namespace

void PCAWindow::PushButton1_Action()
{
    // The scores are computed again from the current ticks and data: otherwise the ticks and
    // the loadings could disagree, or old loadings be applied to edited values.
    if (!DataSet) return;
    const std::vector<int> vid = TickedVariables(Ticked());
    SnapshotWork::Start<StoredScores>(
        *working_, *DataSet, MakesComponents(vid) ? Named(vid) : std::vector<int>{}, {},
        QStringLiteral("Computing the component scores..."),
        [vid](const DataModel& data, BesideWork::Run&) { return ScoresOf(data, vid); },
        [this](StoredScores& stored) {
            // Without a table nothing is written, but the window is still widened and reclassified.
            ColumnWriter::WriteAll(*EditedData(), stored.Headings, std::move(stored.Columns));
            CloseWindow();
        },
        [this] { PushButton1_Action(); });
}

QJsonObject PCAWindow::Choices() const
{
    QJsonArray ticked;
    for (int i = 1; i <= UBound(names_); ++i)
        if (PCABox->CellChecked(Multivariate::FirstVariableRow + i - 1, 0)) ticked.append(TickedVariable(names_, i));
    return {{QStringLiteral("ticked"), ticked}};
}

QStringList PCAWindow::TakeChoices(const QJsonObject& choices)
{
    if (!DataSet) return {};
    QStringList lost;
    std::vector<bool> ticked(names_.size(), false);
    for (const QJsonValue& variable : choices[u"ticked"].toArray()) {
        const int row = RowOfTicked(names_, variable);
        if (row > 0) ticked[At(row)] = true;
        else lost << WindowChoices::VariableGone(windowTitle(), QString(), WindowChoices::HeadingOf(variable));
    }
    // Shown only: the components are computed when the window is updated. The ticks of the
    // table shown (a Cancel gives them back) keep its components.
    PCABox->Show(Multivariate::ComponentsTable(names_, ticked, ticked == shownTicks_ ? Last : std::nullopt));
    return lost;
}

/*
 * Runs the window of a two-way ANOVA: it turns the popup choices into a table and keeps what the
 * residuals dialog needs of it. A popup change leads to TwoWayAnova, which checks the choices,
 * hands the analysis to SnapshotWork with copies of all it needs, and shows the finished result.
 * The variable ids, cell sums and residual standard deviation are set together with the table
 * showing, and the residuals command reads those fields rather than the popups. Choices and
 * TakeChoices carry the same selections out to JSON and back.
 */
#include "analyses/TwoWayAnovaWindow.h"

#include "analyses/ChoiceNames.h"
#include "analyses/ResidualHandOver.h"
#include "analyses/TwoWayAnovaTable.h"
#include "analyses/TwoWayDisplay.h"
#include "data/DataSource.h"
#include "model/TwoWayTable.h"
#include "numerics/Arrays.h"
#include "beside/BesideWork.h"
#include "beside/ResultPlace.h"
#include "windowkit/ChoiceTaker.h"
#include "windowkit/Popups.h"
#include "windowkit/ReportBox.h"
#include "windowkit/ReportMeasure.h"
#include "windowkit/SnapshotWork.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>

#include <utility>

using Arrays::At;

namespace {

// The factor type popups' items, in order.
enum class FactorType { Fixed, Random };

// Anything but the Fixed item counts as random. A factor's type picks the denominator of the other
// factor's F, not of its own.
bool Fixed(const QComboBox* type) { return ItemOf(type, FactorType::Random) == FactorType::Fixed; }

// The names written by Choices and read back by TakeChoices, kept apart from the popup captions:
// renaming one here would leave values already written unmatched.
constexpr auto kFactorTypeNames =
    std::to_array<WindowChoices::Named<FactorType>>({{FactorType::Fixed, "fixed"}, {FactorType::Random, "random"}});

} // namespace

TwoWayAnovaWindow::TwoWayAnovaWindow(DataSource& data)
    : ChildWindow(data, QStringLiteral("Two-Way ANOVA"), QSize(430, 360), QSize(430, 360), Activation::Follows),
      EditsData(data)
{
    // The panel frames the table and the factor types; its controls are the window's,
    // placed by window coordinates over it.
    auto* panel = new QFrame(this);
    // The panel is made before the controls because Qt stacks later siblings above earlier ones;
    // made after them, it would cover them.
    panel->setFrameShape(QFrame::StyledPanel);
    MethodPanel = panel;
    ANOVABox = new ReportBox(this);
    RowsText = MakeLabel(QStringLiteral("Rows:"));
    // The captions stand in the order of FactorType, whose enumerators the chosen items are read
    // as; reordering one alone would swap fixed and random.
    const QStringList types{QStringLiteral("Fixed"), QStringLiteral("Random")};
    RowTypeMenu = MakePopup(types);
    ColumnTypeMenu = MakePopup(types);
    ColumnsText = MakeLabel(QStringLiteral("Columns:"));
    VariableMenu = MakePopup();
    StaticText1 = MakeLabel(QStringLiteral("Variable:"));
    RowsMenu = MakePopup();
    ColumnsMenu = MakePopup();
    StaticText3 = MakeLabel(QStringLiteral("Columns:"));
    StaticText4 = MakeLabel(QStringLiteral("Rows:"));

    // Rectangles are x, y, width and height in the 430 by 360 window. The panel's right edge is 13
    // + 404 = 417, as is that of the factor popups (309 + 108); the table and the type popups both
    // end at 410.
    Place(MethodPanel, {13, 71, 404, 255}, Left | Top | Right | Bottom);
    Place(ANOVABox, {22, 108, 388, 149}, Left | Top | Right | Bottom);
    Place(RowsText, {221, 269, 93, 20}, Bottom | Right);
    Place(RowTypeMenu, {326, 269, 84, 20}, Bottom | Right);
    Place(ColumnTypeMenu, {326, 295, 84, 20}, Bottom | Right);
    Place(ColumnsText, {232, 295, 82, 20}, Bottom | Right);
    Place(VariableMenu, {84, 7, 108, 20}, Left | Top);
    Place(StaticText1, {13, 7, 61, 20}, Left | Top);
    Place(RowsMenu, {309, 7, 108, 20}, Top | Right);
    Place(ColumnsMenu, {309, 39, 108, 20}, Top | Right);
    Place(StaticText3, {217, 39, 82, 20}, Top | Right);
    Place(StaticText4, {215, 7, 82, 20}, Top | Right);
    CopyFrom(ANOVABox);
    working_ = new BesideWork(this);
    ResultPlace::Mark(*ANOVABox);

    // Only the factor popups change the captions beside the type popups, so they alone rename
    // before recomputing.
    for (QComboBox* menu : {RowsMenu, ColumnsMenu})
        QObject::connect(menu, &QComboBox::currentIndexChanged, this, [this] {
            NameFactorTypes();
            TwoWayAnova();
        });
    for (QComboBox* menu : {VariableMenu, RowTypeMenu, ColumnTypeMenu})
        QObject::connect(menu, &QComboBox::currentIndexChanged, this, &TwoWayAnovaWindow::TwoWayAnova);
}

// Both factor popups get the same list, so the second item (index 1) is chosen for the columns to
// avoid crossing a variable with itself. With a single item both stay on it.
void TwoWayAnovaWindow::FillPopups()
{
    DataSet->AddNonIndexMenu(RowsMenu);
    DataSet->AddNonIndexMenu(ColumnsMenu);
    if (ColumnsMenu->count() > 1) ColumnsMenu->setCurrentIndex(1);
    DataSet->AddContinuousMenu(VariableMenu);
}


void TwoWayAnovaWindow::NameFactorTypes()
{
    RowsText->setText(RowsMenu->currentText() + QStringLiteral(":"));
    ColumnsText->setText(ColumnsMenu->currentText() + QStringLiteral(":"));
}

// The bounds tests come before the lookup in TreatAsCategorical and guard it by short circuit, so
// their order matters. A variable not treated as categorical gives 0 too, which TwoWayAnova takes
// as no factor.
int TwoWayAnovaWindow::FactorOf(const QComboBox* menu) const
{
    const int g = PopupPosition(menu);
    return g >= 1 && g <= UBound(DataSet->Model().Groups()) && g <= UBound(DataSet->Model().TreatAsCategorical()) &&
                   DataSet->Model().TreatAsCategorical()[At(g)]
               ? g
               : 0;
}

void TwoWayAnovaWindow::TwoWayAnova()
{
    if (!AllowPlot || !DataSet) return;
    using namespace Inference;
    int v = PopupPosition(VariableMenu);
    // An index out of range becomes 0, so it ends in the same empty table as a missing factor.
    if (v < 1 || v > UBound(DataSet->Model().ContinuousVariable())) v = 0;
    const int r = FactorOf(RowsMenu);
    const int c = FactorOf(ColumnsMenu);
    // The residuals belong to the table showing: its variables and sums are taken when it
    // shows, so a table cancelled leaves those of the one before.
    const auto noTable = [this](const ReportTable& table) {
        // Cancelled first, so that a computation still running for earlier choices cannot put its
        // table and ids over this one.
        working_->Cancel();
        vid = rid = cid = 0;
        ResidualStandardDeviation = 0;
        CellSums = {};
        ANOVABox->Show(table);
    };
    if (v == 0 || r == 0 || c == 0) {
        noTable(ReportTable());
        return;
    }
    // A balanced table's responses are gathered into every cell: a table of more cells than
    // a two-way table may hold is refused before any is made.
    const int rows = DataSet->Model().Groups()[At(r)], columns = DataSet->Model().Groups()[At(c)];
    if (!TwoWayTable::Fits(rows, columns)) {
        noTable(Stats::RefusedTable(TwoWayTable::TooManyLevels(rows, columns)));
        return;
    }
    // Carries the table and the figures behind it as one value, so the window takes them in a
    // single step.
    struct Analysed {
        ReportTable Table;
        // Qualified because, within this class, CellSums alone names the member and not the type.
        Inference::CellSums Sums;
        double ResidualStandardDeviation = 0;
    };
    // Names, types and fonts are read from the widgets here, since the work below can run beside
    // the window. It captures these locals by value and should touch neither the widgets nor the
    // window's members.
    const QString rowName = PopupText(RowsMenu), columnName = PopupText(ColumnsMenu);
    const bool rowsFixed = Fixed(RowTypeMenu), columnsFixed = Fixed(ColumnTypeMenu);
    const ReportColumns::ListFonts fonts = ANOVABox->Fonts();
    SnapshotWork::Start<Analysed>(
        *working_, *DataSet, {v}, {r, c},
        QStringLiteral("Analysing %1 by %2 and %3...").arg(VariableMenu->currentText(), rowName, columnName),
        [=](const DataModel& data, BesideWork::Run&) {
            TwoWayAnalysed result = TwoWayAnovaOf(data, v, r, c);
            Analysed analysed;
            analysed.Table = TwoWayAnovaTable(result.Anova, rowName, columnName, rowsFixed, columnsFixed,
                                              data.Group()[At(r)].Name, data.Group()[At(c)].Name);
            analysed.Table.ColumnCount = 6;
            analysed.Table = ReportColumns::Measured(std::move(analysed.Table), fonts);
            // Taken before the next line moves the sums out of result.
            analysed.ResidualStandardDeviation = result.ResidualStandardDeviation();
            analysed.Sums = std::move(result.Sums);
            return analysed;
        },
        [this, v, r, c](Analysed& analysed) {
            vid = v;
            rid = r;
            cid = c;
            ANOVABox->Show(analysed.Table);
            CellSums = std::move(analysed.Sums);
            ResidualStandardDeviation = analysed.ResidualStandardDeviation;
        },
        [this] { TwoWayAnova(); });
}

// An unbalanced table still leaves its cell sums, so its residuals can be taken although it has no
// sums of squares.
bool TwoWayAnovaWindow::OwnMenuAction(Command command)
{
    if (command != Command::EditResiduals) return false;
    // The model is the mean of each cell, balanced or not.
    Residuals::OpenDialog(*this, *EditedData(), Residuals::AboutCellMeans(DataSet->Model(), vid, rid, cid, CellSums),
                          ResidualStandardDeviation);
    return true;
}

// The residuals are of the table showing: none while its successor is being computed.
void TwoWayAnovaWindow::EnableOwnMenuItems(Enabler& enable) { enable.Enable(Command::EditResiduals, !working_->Running()); }

// The keys must match those TakeChoices asks for. Types are stored by name, so a random row factor
// gives "random" under "rowType".
QJsonObject TwoWayAnovaWindow::Choices() const
{
    using namespace WindowChoices;
    return {{QStringLiteral("variable"), Variable(VariableMenu)},
            {QStringLiteral("rows"), Variable(RowsMenu)},
            {QStringLiteral("columns"), Variable(ColumnsMenu)},
            {QStringLiteral("rowType"), NameOf(kFactorTypeNames, ItemOf(RowTypeMenu, FactorType::Fixed))},
            {QStringLiteral("columnType"), NameOf(kFactorTypeNames, ItemOf(ColumnTypeMenu, FactorType::Fixed))}};
}

QStringList TwoWayAnovaWindow::TakeChoices(const QJsonObject& choices)
{
    using namespace ChoiceNames;
    // Without a data set nothing is taken, and nothing is reported as unmet.
    if (!DataSet) return {};
    WindowChoices::Taker take(choices, windowTitle(), DataSet->Model(), AllowPlot);
    take.Variable("variable", VariableMenu);
    take.Variable("rows", RowsMenu, QStringLiteral("rows"));
    take.Variable("columns", ColumnsMenu, QStringLiteral("columns"));
    // Called once both factors are taken, so the captions fit them whether or not the popups
    // signalled a change.
    NameFactorTypes();
    take.Item("rowType", RowTypeMenu, kFactorTypeNames, QStringLiteral("factor type"));
    take.Item("columnType", ColumnTypeMenu, kFactorTypeNames, QStringLiteral("factor type"));
    return take.Unmet();
}

/*
 * Keeps a two-column table of face features and the variables driving them in step with a single
 * popup, and writes the user's edits into the owner's StarFields. Selecting a row only moves the
 * popup to that row's variable; choosing in the popup changes the selected row and its ChernoffMap
 * entry. The drawing changes only when the button runs the owner's callback. Features count from 1
 * and table rows from 0, and each variable's numeric index travels in the user data of its name
 * cell. The StarFields are held by reference, so they must outlive this window.
 */
#include "plots/star/ChernoffControlWindow.h"

#include "data/DataSource.h"
#include "data/PopupColumns.h"
#include "data/PopupPosition.h"
#include "numerics/Arrays.h"
#include "plots/star/FaceGlyph.h"
#include "plots/star/StarFields.h"
#include "windowkit/WindowFont.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

using Arrays::At;

namespace {

// Both the opening size and the size the layout is built with; the pixel rectangles given to Place
// are measured in a window this large.
constexpr QSize Designed(250, 380);

// Leaves out the editable flag, so names change only through code. The item has no owner until
// setItem hands it to the table.
QTableWidgetItem* Cell(const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return cell;
}

// The list's selected row, -1 when none is.
int SelectedRow(const QTableWidget* box)
{
    const QModelIndexList rows = box->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

} // namespace

ChernoffControlWindow::ChernoffControlWindow(StarFields& star, std::function<void()> redraw, QWidget* parent)
    : QWidget(parent, Qt::Tool), star_(star), redraw_(std::move(redraw)), layout_(Designed)
{
    setWindowTitle(QStringLiteral("Chernoff Features"));
    resize(Designed);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setFont(WindowFont::Small());

    MapBox = new QTableWidget(Multivariate::FaceFeatures, 2, this);
    MapBox->setHorizontalHeaderLabels({QStringLiteral("Feature"), QStringLiteral("Variable")});
    MapBox->verticalHeader()->hide();
    MapBox->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    MapBox->setSelectionMode(QAbstractItemView::SingleSelection);
    MapBox->setSelectionBehavior(QAbstractItemView::SelectRows);
    MapBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MapBox->setDragEnabled(false);
    MapBox->setShowGrid(false);
    MapBox->setSortingEnabled(false);
    MapBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MapBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every row gets both cells here, because the other methods use the item of column 1 without
    // testing for null.
    for (int row = 0; row < Multivariate::FaceFeatures; ++row) {
        MapBox->setItem(row, 0, Cell(QString::fromLatin1(Multivariate::FaceFeatureTable[At(row)].Name)));
        MapBox->setItem(row, 1, Cell(QString()));
    }
    VariableMenu = new QComboBox(this);
    UpdateButton = new QPushButton(QStringLiteral("Update"), this);
    UpdateButton->setAutoDefault(false);

    constexpr int LeftBottom = AnchoredLayout::Left | AnchoredLayout::Bottom;
    layout_.Place(MapBox, {0, 0, 250, 322}, LeftBottom | AnchoredLayout::Top | AnchoredLayout::Right);
    layout_.Place(VariableMenu, {20, 334, 121, 20}, LeftBottom);
    layout_.Place(UpdateButton, {161, 334, 75, 20}, LeftBottom);

    QObject::connect(MapBox, &QTableWidget::itemSelectionChanged, this, &ChernoffControlWindow::MapBox_Change);
    QObject::connect(VariableMenu, &QComboBox::currentIndexChanged, this, &ChernoffControlWindow::VariableMenu_Change);
    QObject::connect(UpdateButton, &QPushButton::clicked, this, &ChernoffControlWindow::UpdateButton_Action);
}

ChernoffControlWindow::~ChernoffControlWindow() = default;

// Changes the row alone: ChernoffMap is untouched, so a caller that means to change the face must
// set the map entry too.
void ChernoffControlWindow::SetFeatureVariable(int feature, const QString& name, int variable)
{
    if (feature < 1 || feature > Multivariate::FaceFeatures) return;
    QTableWidgetItem* cell = MapBox->item(feature - 1, 1);
    cell->setText(name);
    cell->setData(Qt::UserRole, variable);
}

void ChernoffControlWindow::FillVariables(const DataSource& data) { data.AddContinuousMenu(VariableMenu); }

void ChernoffControlWindow::FollowVariables(const DataModel& model)
{
    // Removing items can move the current index, which would run VariableMenu_Change and give the
    // selected feature a variable nobody chose.
    const QSignalBlocker quiet(VariableMenu);
    bool chosenLeft = false;
    // Runs from the last item down, so a removal shifts only items already examined.
    for (int item = VariableMenu->count() - 1; item >= 0; --item) {
        if (!PopupGone(VariableMenu, item) && !PopupOutOfKind(VariableMenu, item)) continue;
        // Tested before the removal, since Qt then makes another item current and the loss could
        // no longer be seen.
        chosenLeft = chosenLeft || item == VariableMenu->currentIndex();
        VariableMenu->removeItem(item);
    }
    if (chosenLeft) VariableMenu->setCurrentIndex(FirstChoice(*VariableMenu, model));
}

QString ChernoffControlWindow::FeatureVariable(int feature) const
{
    if (feature < 1 || feature > Multivariate::FaceFeatures) return {};
    return MapBox->item(feature - 1, 1)->text();
}

void ChernoffControlWindow::MapBox_Change()
{
    const int row = SelectedRow(MapBox);
    if (row < 0) return;
    // A row never given a variable yields 0 here, so the search below matches nothing and the
    // popup stays as it was.
    const int variable = MapBox->item(row, 1)->data(Qt::UserRole).toInt();
    int item = 0;
    while (item < VariableMenu->count() && (variable < 1 || PopupPosition(VariableMenu, item) != variable)) ++item;
    if (item == VariableMenu->count()) return;
    // Showing the row's variable is no choice of a variable: the map stays as it is.
    const QSignalBlocker quiet(VariableMenu);
    VariableMenu->setCurrentIndex(item);
}

void ChernoffControlWindow::VariableMenu_Change()
{
    const int row = SelectedRow(MapBox);
    if (row < 0 || VariableMenu->currentIndex() < 0) return;
    const int variable = PopupPosition(VariableMenu);
    const int feature = row + 1;
    SetFeatureVariable(feature, PopupText(VariableMenu), variable);
    // The map counts positions among the plotted variables; the popup offers every
    // continuous variable, so its numeric index is looked up there. One not plotted has no
    // position and leaves the feature at its low value.
    int position = 0;
    // With VariableID 4, 7, 9 at positions 1 to 3, choosing variable 7 gives position 2 and
    // choosing 5 gives 0.
    for (int k = 1; k <= star_.Cts && position == 0; ++k)
        if (star_.VariableID[At(k)] == variable) position = k;
    // A map too short for this feature is sized for all features at once, so the write below stays
    // in range.
    if (UBound(star_.ChernoffMap) < feature) Redim(star_.ChernoffMap, Multivariate::FaceFeatures);
    star_.ChernoffMap[At(feature)] = position;
}

void ChernoffControlWindow::UpdateButton_Action()
{
    // Calling an empty std::function would throw, so without a callback the button does nothing.
    if (redraw_) redraw_();
}

void ChernoffControlWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layout_.Apply(size());
}

#include "data/CutWindow.h"

#include "data/FloatingPlacement.h"
#include "data/LabelWindow.h"
#include "data/LevelList.h"
#include "data/PopupColumns.h"
#include "data/PopupPosition.h"
#include "model/SheetModel.h"
#include "data/WindowPlacement.h"
#include "document/DataDocument.h"

#include "numerics/Arrays.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>
#include <utility>

using Arrays::At;

namespace {

// The characters of a value or a variable name that the window shows and measures at most:
// a longer one shows its beginning and an ellipsis (the whole value still decides which
// observations are in the slice). Laying out a value of a million characters takes
// seconds at every repaint, and a small floating window has room for far fewer.
constexpr qsizetype kShownCharacters = 60;

} // namespace

CutWindow::CutWindow(SliceHost& data) : CutWindow(data, 0)
{
    data.AddSlice(*this);
}

CutWindow::CutWindow(SliceHost& data, int id) : FloatingWindow(QStringLiteral("Slice"), QSize(200, 143)), DataSet(&data), id_(id)
{
    auto* groupLabel = new QLabel(QStringLiteral("Group:"), this);
    groupLabel->setGeometry(0, 8, 54, 20);
    groupLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    GroupMenu = new QComboBox(this);
    GroupMenu->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    GroupMenu->setGeometry(66, 8, 108, 20);
    auto* valuesLabel = new QLabel(QStringLiteral("Values:"), this);
    valuesLabel->setGeometry(0, 40, 54, 20);
    valuesLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PushButton1 = new QPushButton(QStringLiteral("Create"), this);
    PushButton1->setGeometry(10, 84, 57, 20);
    PushButton1->setVisible(false);
    Values = new LevelList(LevelList::Kind::Checkable, this, kShownCharacters);
    ValuesBox = MakeLevelView(*Values, this);
    ValuesBox->setGeometry(66, 40, 108, 80);
    connect(PushButton1, &QPushButton::clicked, this, &CutWindow::PushButton1_Action);
    Note = new QLabel(this);
    Note->setGeometry(10, 122, 180, 18);
    Note->setVisible(false);
    // Where the window stands is its own: clear of the data window's other floating windows.
    FindSpotForMe(data.FloatingWindows());
    connect(GroupMenu, &QComboBox::currentIndexChanged, this, &CutWindow::GroupMenu_Change);
    connect(Values, &LevelList::dataChanged, this, &CutWindow::ValuesBox_CellAction);
}

CutWindow::~CutWindow() = default;

int CutWindow::Variable() const { return PopupPosition(GroupMenu); }

bool CutWindow::IncludeCase(const QString& value) const
{
    return Values->Ticked(listed_->Find(value));
}

void CutWindow::Show(const SliceCondition& condition)
{
    SayGaveWay(condition.Column);
    ListVariables(condition.Column);
    ShowValues(condition);
}

void CutWindow::FollowLists() { ListVariables(listedColumn_); }

void CutWindow::Dismiss()
{
    id_ = 0;
    close();
}

void CutWindow::ListVariables(int column)
{
    if (!DataSet) return;
    const DataModel& model = DataSet->Doc().Model();
    const std::vector<ListedVariable> variables = VariableLists::Categorical(model);
    // Filled again only when the variables differ from its items, so that an open popup
    // stays as it is.
    bool same = static_cast<int>(variables.size()) == GroupMenu->count();
    for (int item = 0; same && item < GroupMenu->count(); ++item) {
        const ListedVariable& variable = variables[At(item)];
        same = PopupPosition(GroupMenu, item) == variable.Position && PopupColumn(GroupMenu, item) == variable.Column &&
               PopupText(GroupMenu, item) == variable.Name;
    }
    const QSignalBlocker quiet(GroupMenu);
    if (!same) {
        GroupMenu->clear();
        FillVariablePopup(*GroupMenu, model, VariableLists::Kind::Categorical);
        // A name shows the beginning a small window has room for; the item keeps the whole.
        for (int item = 0; item < GroupMenu->count(); ++item) {
            const QString whole = PopupText(GroupMenu, item);
            GroupMenu->setItemText(item, CellRoom::Shown(whole, kShownCharacters));
            GroupMenu->setItemData(item, whole, kPopupWholeTextRole);
        }
    }
    int chosen = 0;
    for (int item = 0; item < GroupMenu->count(); ++item)
        if (PopupColumn(GroupMenu, item) == column) chosen = item;
    if (GroupMenu->count() > 0) GroupMenu->setCurrentIndex(chosen);
}

void CutWindow::SayGaveWay(int column)
{
    if (!DataSet) return;
    // The condition is on another column than the one listed: the user chose another variable
    // (the one listed is still categorical), columns inserted or deleted moved the same
    // variable (the one now there has its heading), or the variable listed is no longer
    // categorical and gave way to another, which the window says.
    const DataModel& model = DataSet->Doc().Model();
    const QString shown = PopupText(GroupMenu);
    const std::vector<ListedVariable> variables = VariableLists::Categorical(model);
    const bool stays = std::any_of(variables.begin(), variables.end(), [&](const ListedVariable& v) { return v.Column == listedColumn_; });
    const bool moved = column >= 1 && column <= UBound(model.Variable()) && model.Variable()[At(column)] == shown;
    const bool gaveWay = listedColumn_ > 0 && listedColumn_ != column && !stays && !moved;
    if (gaveWay) Note->setText(QStringLiteral("%1 is not categorical now.").arg(GroupMenu->currentText()));
    Note->setVisible(gaveWay);
}

void CutWindow::ShowValues(const SliceCondition& condition)
{
    std::shared_ptr<const TextIndex> now = DataSet ? DataSet->Doc().SliceLabels(condition.Column) : std::make_shared<const TextIndex>();
    const int column = condition.Column;
    // Listed in the order chosen for the variable's levels, where one was.
    std::vector<int> order = DataSet ? DataSet->Doc().SliceLabelOrder(column, *now) : std::vector<int>();
    // The same values in the same order: the list stays as it is, scrolled; else it lists
    // each value's bounded prefix, ticks kept by the value's number, so that the whole value
    // decides the slice.
    if (column != listedColumn_ || (now != listed_ && now->Texts() != listed_->Texts()) || order != listedOrder_) {
        listed_ = std::move(now);
        listedColumn_ = column;
        listedOrder_ = order;
        // The labels listed are those the document keeps, shared.
        Values->SetTexts(std::shared_ptr<const std::vector<QString>>(listed_, &listed_->Texts()), listed_->Size(),
                         std::move(order));
        FitValues();
    }
    // Each label kept is looked up among those listed, rather than every listed one among
    // the labels kept.
    std::vector<char> inside(static_cast<std::size_t>(listed_->Size()) + 1, condition.Every ? 1 : 0);
    if (!condition.Every)
        for (const QString& label : condition.Inside) inside[At(listed_->Find(label))] = 1;
    inside[0] = 0;
    {
        // The ticks are set quietly: they show the slice, they do not change it.
        const QSignalBlocker quiet(Values);
        for (int row = 0; row < Values->Count(); ++row) {
            const int number = Values->Number(row);
            const bool ticked = number >= 1 && number <= listed_->Size() && inside[At(number)];
            if (Values->Ticked(number) != ticked)
                Values->setData(Values->index(row), ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        }
    }
    ValuesBox->viewport()->update();
}

void CutWindow::FitValues()
{
    // The popup and the list as wide as their longest text (the designed 108 at least), the
    // window as much wider; the list's room beside its texts: its frame and scroll bar.
    constexpr int kDesignedWidth = 108;
    const int width = std::max({kDesignedWidth, GroupMenu->sizeHint().width(), LevelViewWidth(*Values, *ValuesBox)});
    GroupMenu->resize(width, GroupMenu->height());
    ValuesBox->resize(width, ValuesBox->height());
    resize(std::max(this->width(), ValuesBox->x() + width + 26), height());
    // Never past the frame's document area: the list scrolls inside.
    WindowPlacement::KeepInside(*this);
}

void CutWindow::FindSpotForMe(const std::vector<QWidget*>& windows)
{
    const QRect area = WindowPlacement::DocumentArea(*this);
    const int top = (DataSet ? DataSet->SliceWidget().mapToGlobal(QPoint(0, 0)).y() : 0) + 15;
    const int w = width();
    int left = area.left() + area.width() - w - 14;
    // Moves left one pixel at a time; each listed window blocks at most its own width plus
    // twice the margin, so the search ends.
    auto collides = [&](int l) {
        for (const QWidget* o : windows) {
            if (!o) continue;
            const QRect g = o->frameGeometry();
            const int oL = g.left();
            const int oW = g.width();
            if ((oL <= l && l <= oL + oW + 10) || (oL <= l + w + 10 && l + w + 10 <= oL + oW + 10)) return true;
        }
        return false;
    };
    do {
        --left;
    } while (collides(left));
    move(left, top);
    WindowPlacement::KeepInside(*this);
    // Where that hides one of the frame's documents (a data or analysis window), the window
    // moves to the nearest spot clear of them all, where the area has one.
    if (!DataSet) return;
    std::vector<QRect> obstacles = FloatingPlacement::DocumentFrames(DataSet->SliceWidget());
    const QRect placed = frameGeometry();
    if (std::none_of(obstacles.begin(), obstacles.end(), [&](const QRect& o) { return o.intersects(placed); })) return;
    for (const QWidget* o : windows)
        if (o) obstacles.push_back(o->frameGeometry());
    if (const auto spot = FloatingPlacement::ClearSpot(placed.size(), placed.topLeft(), obstacles, area)) move(*spot);
}

void CutWindow::GroupMenu_Change()
{
    Note->setVisible(false);
    // Another variable, with nothing ticked yet.
    if (DataSet && id_ != 0) DataSet->SetSlice({id_, PopupColumn(GroupMenu), false, {}});
}

void CutWindow::ValuesBox_CellAction()
{
    if (!DataSet || id_ == 0) return;
    // The values ticked; every one listed ticked keeps every value, those to come too.
    SliceCondition condition{id_, listedColumn_, false, {}};
    for (int row = 0; row < Values->Count(); ++row)
        if (Values->Ticked(Values->Number(row))) condition.Inside.push_back(Values->Text(row));
    if (Values->Count() > 0 && static_cast<int>(condition.Inside.size()) == Values->Count()) {
        condition.Every = true;
        condition.Inside.clear();
    }
    DataSet->SetSlice(condition);
}

void CutWindow::closeEvent(QCloseEvent* event)
{
    // Closed by the user, the window's condition leaves the slice; closed with its data
    // window, or because its condition went, the slice stays as it is.
    SliceHost* data = DataSet;
    if (const int id = std::exchange(id_, 0); data && id != 0 && !data->IsClosing()) data->RemoveSlice(id);
    QWidget::closeEvent(event);
}

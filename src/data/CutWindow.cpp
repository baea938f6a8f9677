#include "data/CutWindow.h"

#include "data/DataWindow.h"
#include "data/FloatingPlacement.h"
#include "data/LabelWindow.h"
#include "data/LevelList.h"
#include "data/PopupPosition.h"
#include "model/SheetModel.h"
#include "data/WindowPlacement.h"

#include "numerics/Arrays.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

using Arrays::At;

namespace {

// The characters of a value or a variable name that the window shows and measures at most:
// a longer one shows its beginning and an ellipsis (the whole value still decides which
// observations are in the slice). Laying out a value of a million characters takes
// seconds at every repaint, and a small floating window has room for far fewer.
constexpr qsizetype kShownCharacters = 60;

} // namespace

CutWindow::CutWindow(DataWindow& data, int slot, const Choice* choice) : FloatingWindow(QStringLiteral("Slice"), QSize(200, 143)), DataSet(&data)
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

    // A new window is a change of the slice: what it was before is kept for Undo.
    if (!choice) {
        FindSpotForMe(data.FloatingWindows());
        data.BeginChange();
    }
    ChildID = data.RegisterSlice(*this, slot);
    // A window put back by Undo or Redo lists the data once, as its choice had them.
    if (choice)
        Choose(*choice);
    else
        FollowData();
    connect(GroupMenu, &QComboBox::currentIndexChanged, this, &CutWindow::GroupMenu_Change);
    connect(Values, &LevelList::dataChanged, this, &CutWindow::ValuesBox_CellAction);
    // A typed cell changes one value without a new slice: an edit of the sliced variable
    // computes it again (the data window has taken the cell first, its connection being older).
    connect(data.Model().Sheet, &SheetModel::CellAction, this, [this](int, int column) {
        if (DataSet && column + 1 == listedColumn_) DataSet->UpdateSliced();
    });
    if (choice) return;
    // With nothing ticked yet every observation is outside the slice until the user ticks
    // a value or closes the window.
    data.UpdateSliced();
    data.EndChange(QStringLiteral("Slice"));
}

CutWindow::~CutWindow() = default;

int CutWindow::Variable() const { return PopupPosition(GroupMenu); }

bool CutWindow::IncludeCase(const QString& value) const
{
    return Values->Ticked(listed_.Find(value));
}

void CutWindow::FollowData()
{
    ListVariables();
    ShowValues();
    applied_.Column = listedColumn_;
    applied_.Ticked.clear();
    for (int row = 0; row < Values->Count(); ++row)
        if (Values->Ticked(Values->Number(row))) applied_.Ticked.push_back(Values->Text(row));
}

void CutWindow::Choose(const Choice& choice)
{
    ListVariables();
    for (int item = 0; item < GroupMenu->count(); ++item)
        if (PopupColumn(GroupMenu, item) == choice.Column) {
            const QSignalBlocker quiet(GroupMenu);
            GroupMenu->setCurrentIndex(item);
            Note->setVisible(false);
        }
    ShowValues();
    TextIndex ticked(choice.Ticked.size());
    for (const QString& text : choice.Ticked) ticked.Insert(text);
    {
        const QSignalBlocker quiet(Values);
        for (int row = 0; row < Values->Count(); ++row)
            Values->setData(Values->index(row), ticked.Find(Values->Text(row)) > 0 ? Qt::Checked : Qt::Unchecked,
                            Qt::CheckStateRole);
    }
    ValuesBox->viewport()->update();
    applied_ = choice;
}

void CutWindow::Dismiss()
{
    if (DataSet) DataSet->UnregisterSlice(ChildID, *this);
    ChildID = 0;
    close();
}

void CutWindow::ListVariables()
{
    if (!DataSet) return;
    const DataModel& model = DataSet->Model();
    const int chosen = GroupMenu->count() > 0 ? PopupColumn(GroupMenu) : 0;
    const QString chosenName = GroupMenu->currentText();
    // The categorical variables now, by position and column; the popup is filled again only
    // when they differ from its items.
    std::vector<std::pair<int, int>> variables;
    for (int i = 1; i <= UBound(model.CategoricalVariable); ++i)
        if (i <= UBound(model.TreatAsCategorical) && model.TreatAsCategorical[At(i)])
            variables.emplace_back(i, model.ColumnOfCategorical(i));
    bool same = static_cast<int>(variables.size()) == GroupMenu->count();
    for (int item = 0; same && item < GroupMenu->count(); ++item)
        same = PopupPosition(GroupMenu, item) == variables[At(item)].first &&
               PopupColumn(GroupMenu, item) == variables[At(item)].second &&
               GroupMenu->itemText(item) == CellRoom::Shown(model.CategoricalVariable[At(variables[At(item)].first)], kShownCharacters);
    int kept = -1;
    for (int item = 0; kept < 0 && item < static_cast<int>(variables.size()); ++item)
        if (variables[At(item)].second == chosen) kept = item;
    const QSignalBlocker quiet(GroupMenu);
    if (!same) {
        GroupMenu->clear();
        for (const auto& [i, column] : variables) {
            GroupMenu->addItem(CellRoom::Shown(model.CategoricalVariable[At(i)], kShownCharacters), i);
            GroupMenu->setItemData(GroupMenu->count() - 1, column, kPopupColumnRole);
        }
    }
    if (GroupMenu->count() > 0) GroupMenu->setCurrentIndex(std::max(kept, 0));
    // A variable chosen before that is no longer categorical: the window says which gave way.
    if (chosen > 0 && kept < 0) {
        Note->setText(QStringLiteral("%1 is not categorical now.").arg(chosenName));
        Note->setVisible(true);
    } else if (kept >= 0) {
        Note->setVisible(false);
    }
}

void CutWindow::ShowValues()
{
    // The values of the chosen variable's column in the order they first occur. The column
    // codes its distinct texts: each is looked up once, at its first observation, not once
    // per observation (a million rows of half a million values).
    const int column = DataSet ? DataSet->Model().ColumnOfCategorical(Variable()) : 0;
    TextIndex now;
    if (column >= 1 && Variable() <= UBound(DataSet->Model().Categorical)) {
        const DataModel& model = DataSet->Model();
        const CategoricalColumn& texts = model.Categorical[At(Variable())];
        const int rows = std::min({model.Observations, UBound(texts), model.Sheet->RowCount()});
        const std::uint32_t* codes = texts.CodeData();
        std::vector<char> seen(static_cast<std::size_t>(texts.Texts()) + 1, 0);
        for (int j = 1; j <= rows; ++j) {
            const std::uint32_t code = codes[j];
            if (code == 0 || code > texts.Texts() || seen[code]) continue;
            seen[code] = 1;
            if (const QString& value = texts.TextOfCode(code); !value.isEmpty()) now.Insert(value);
        }
    }
    const bool sameColumn = column >= 1 && column == listedColumn_;
    // The same values in the same order: the list stays as it is, scrolled and ticked.
    if (sameColumn && now.Texts() == listed_.Texts()) return;

    // The ticks by text, for the same column only; whether the slice left anything out.
    const TextIndex before = sameColumn ? std::move(listed_) : TextIndex();
    std::vector<char> tickedBefore(static_cast<std::size_t>(before.Size()) + 1, 0);
    bool everyTicked = before.Size() > 0;
    for (int k = 1; k <= before.Size(); ++k) {
        tickedBefore[At(k)] = Values->Ticked(k);
        everyTicked = everyTicked && tickedBefore[At(k)];
    }
    listed_ = std::move(now);
    listedColumn_ = column;
    // The list shows each value's bounded prefix; ticks are kept by the value's number, so
    // the whole value decides the slice.
    Values->SetTexts(listed_.Texts());
    {
        // The ticks are set back quietly: the caller decides whether the slice is computed.
        const QSignalBlocker quiet(Values);
        for (int row = 0; row < Values->Count(); ++row) {
            const int was = before.Find(Values->Text(row));
            if (was > 0 ? tickedBefore[At(was)] != 0 : everyTicked)
                Values->setData(Values->index(row), Qt::Checked, Qt::CheckStateRole);
        }
    }
    ValuesBox->viewport()->update();
    FitValues();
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
    const int top = (DataSet ? DataSet->mapToGlobal(QPoint(0, 0)).y() : 0) + 15;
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
    std::vector<QRect> obstacles = FloatingPlacement::DocumentFrames(*DataSet);
    const QRect placed = frameGeometry();
    if (std::none_of(obstacles.begin(), obstacles.end(), [&](const QRect& o) { return o.intersects(placed); })) return;
    for (const QWidget* o : windows)
        if (o) obstacles.push_back(o->frameGeometry());
    if (const auto spot = FloatingPlacement::ClearSpot(placed.size(), placed.topLeft(), obstacles, area)) move(*spot);
}

void CutWindow::GroupMenu_Change()
{
    Note->setVisible(false);
    // The slice's computation lists the new variable's values.
    ChangeSlice();
}

void CutWindow::ValuesBox_CellAction() { ChangeSlice(); }

void CutWindow::ChangeSlice()
{
    if (!DataSet) return;
    DataSet->BeginChange();
    DataSet->UpdateSliced();
    DataSet->EndChange(QStringLiteral("Slice"));
}

void CutWindow::closeEvent(QCloseEvent* event)
{
    Unregister();
    QWidget::closeEvent(event);
}

void CutWindow::Unregister()
{
    DataWindow* data = DataSet;
    if (!data || ChildID == 0) return;
    // Closed with its data window, the slice is no change of the data.
    const bool change = !data->IsClosing();
    if (change) data->BeginChange();
    if (data->UnregisterSlice(ChildID, *this)) {
        ChildID = 0;
        data->UpdateSliced();
    }
    if (change) data->EndChange(QStringLiteral("Slice"));
}

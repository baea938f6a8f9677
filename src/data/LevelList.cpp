/*
 * Serves a list of texts to a Qt view without copying them. A row leads to its number through
 * order_, and the number leads to its text and its tick, so moving rows permutes order_ alone and
 * leaves texts and ticks where they are. SetTexts replaces all of this state at once inside a
 * model reset. The view's width comes from WidestText, which keeps its last result until the
 * texts, font or style change.
 */
#include "data/LevelList.h"

#include "model/LetGoBeside.h"
#include "cells/WidestText.h"

#include <QFontMetricsF>
#include <QListView>
#include <QStyle>

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// A list up to this long has every text measured; a longer one its widest texts by
// estimate, as many as this.
constexpr int kMeasuredTexts = 400;

} // namespace

LevelList::LevelList(Kind kind, QObject* parent, qsizetype shownCharacters)
    : QAbstractListModel(parent), kind_(kind), shown_(shownCharacters)
{
}

void LevelList::SetTexts(std::shared_ptr<const std::vector<QString>> texts, int count)
{
    // An empty order never passes the check for a whole one, so the rows come out numbered 1 ..
    // count.
    SetTexts(std::move(texts), count, {});
}

void LevelList::SetTexts(std::shared_ptr<const std::vector<QString>> texts, int count, std::vector<int> order)
{
    beginResetModel();
    // A null list becomes one holding just the unused entry 0, which gives no rows.
    if (!texts) texts = std::make_shared<const std::vector<QString>>(1);
    // The texts let go of here, a long list of them on Qt's pool, should this list be their
    // last holder.
    if (texts_->size() > kTextsLetGoBeside) LetGoBeside(std::exchange(texts_, nullptr));
    // The line above may have left texts_ null, so it is filled again before anything reads it.
    texts_ = std::move(texts);
    // Entry 0 holds no row's text: with 4 entries and a count of 10, n is 3. A negative count
    // gives 0.
    const int n = std::clamp(count, 0, std::max(static_cast<int>(texts_->size()) - 1, 0));
    // An order that misses a number, or holds one twice or out of range, is not used.
    bool whole = n > 0 && static_cast<int>(order.size()) == n;
    if (whole) {
        // The order has n entries, so if each is in range and none repeats, none is missing
        // either. For n = 3, {2, 3, 1} passes, while {3, 1, 1} fails at its last entry.
        std::vector<char> seen(static_cast<std::size_t>(n) + 1, 0);
        for (std::size_t row = 0; whole && row < order.size(); ++row) {
            const int number = order[row];
            whole = number >= 1 && number <= n && !seen[static_cast<std::size_t>(number)];
            if (whole) seen[static_cast<std::size_t>(number)] = 1;
        }
    }
    if (whole) {
        order_ = std::move(order);
    } else {
        order_.resize(static_cast<std::size_t>(n));
        std::iota(order_.begin(), order_.end(), 1);
    }
    // Ticks belong to numbers of the old texts, so they are all cleared. The extra entry keeps
    // number n in range.
    ticked_.assign(static_cast<std::size_t>(n) + 1, 0);
    widest_ = {};
    endResetModel();
}

// A row outside the list gives 0, which is no text's number; Text then reads entry 0.
int LevelList::Number(int row) const { return row >= 0 && row < Count() ? order_[static_cast<std::size_t>(row)] : 0; }

const QString& LevelList::Text(int row) const { return (*texts_)[static_cast<std::size_t>(Number(row))]; }

bool LevelList::Ticked(int number) const
{
    return number >= 1 && number < static_cast<int>(ticked_.size()) && ticked_[static_cast<std::size_t>(number)];
}

int LevelList::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

// The display role gives the shortened text and the edit role the whole one; both count as a text
// read.
QVariant LevelList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Count()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        ++textsRead_;
        return role == Qt::DisplayRole ? ShownText(index.row()) : Text(index.row());
    }
    if (role == Qt::CheckStateRole && kind_ == Kind::Checkable)
        return Ticked(Number(index.row())) ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool LevelList::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (kind_ != Kind::Checkable || role != Qt::CheckStateRole || !index.isValid() || index.row() >= Count()) return false;
    // Any state other than fully checked, a partial one included, clears the tick.
    const char on = value.toInt() == Qt::Checked ? 1 : 0;
    char& tick = ticked_[static_cast<std::size_t>(Number(index.row()))];
    // An unchanged tick is still a success, but views are not told to repaint.
    if (tick == on) return true;
    tick = on;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags LevelList::flags(const QModelIndex& index) const
{
    // Drops land between rows, never on one.
    if (!index.isValid()) return kind_ == Kind::Movable ? Qt::ItemIsDropEnabled : Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return kind_ == Kind::Movable ? flags | Qt::ItemIsDragEnabled : flags | Qt::ItemIsUserCheckable;
}

Qt::DropActions LevelList::supportedDropActions() const
{
    return kind_ == Kind::Movable ? Qt::MoveAction : Qt::IgnoreAction;
}

// Moves `count` rows from `row` to stand before the row now at `child`, a position counted before
// the block is taken out; child = n means the end. The kept widest room stays valid, because the
// rows still hold the same texts.
bool LevelList::moveRows(const QModelIndex& source, int row, int count, const QModelIndex& destination, int child)
{
    const int n = Count();
    // Comparing count with n - row, rather than row + count with n, cannot overflow for a huge
    // count.
    if (kind_ != Kind::Movable || source.isValid() || destination.isValid() || count < 1 || row < 0 ||
        count > n - row || child < 0 || child > n)
        return false;
    // Moving a block onto itself or just after it changes nothing, and the model's move
    // signal refuses it.
    if (child >= row && child <= row + count) return false;
    if (!beginMoveRows(source, row, row + count - 1, destination, child)) return false;
    const auto first = order_.begin() + row;
    const auto last = first + count;
    // Upwards, the block trades places with the rows between child and itself: in 1 2 3 4 5,
    // moving row 3 to child 1 gives 1 4 2 3 5. Downwards, moving rows 0 and 1 to child 4 gives 3 4
    // 1 2 5.
    if (child < row) std::rotate(order_.begin() + child, first, last);
    else std::rotate(first, last, order_.begin() + child);
    endMoveRows();
    return true;
}

QListView* MakeLevelView(LevelList& list, QWidget* parent)
{
    auto* view = new QListView(parent);
    view->setUniformItemSizes(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // The view does not take ownership of the model, so the list must be kept alive by its own
    // parent or holder.
    view->setModel(&list);
    // An invalid index stands for the space between rows, which accepts drops only when the list
    // is movable.
    if (list.flags(QModelIndex()) & Qt::ItemIsDropEnabled) {
        view->setDragDropMode(QAbstractItemView::InternalMove);
        view->setDefaultDropAction(Qt::MoveAction);
    }
    return view;
}

// Estimates a width for each row's text, then has at most kMeasuredTexts of them measured for the
// room returned. The result is stored even though the method is const, since widest_ is only a
// cache.
int LevelList::WidestText(const QListView& view) const
{
    // A negative Room marks an empty cache, as SetTexts leaves it.
    if (widest_.Room >= 0 && widest_.Font == view.font() && widest_.Style == view.style()) return widest_.Room;
    const CellRoom::Beside beside(view);
    const QFontMetricsF metrics(view.font());
    const bool checkable = Checkable();
    const CellRoom::Measure measure = [&](const QString& text, bool, bool box) { return beside.Needed(metrics, text, box); };
    CellRoom::WidthEstimate estimate(measure, false);
    std::vector<std::pair<int, int>> estimated =
        estimate.OfEach(Count(), [this](int row) -> const QString& { return Text(row); }, checkable, shown_);
    const int room = CellRoom::Widest(estimated, kMeasuredTexts, [&](int row) { return measure(ShownText(row), false, checkable); });
    widest_ = {view.font(), view.style(), room};
    return room;
}

int LevelViewWidth(const LevelList& list, const QListView& view)
{
    // The scroll bar's width is counted whether or not the bar is showing, so its appearance does
    // not cut into the widest text.
    const int beside = 2 * view.frameWidth() + view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    return list.WidestText(view) + beside;
}

#include "ClippedTexts.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace LayoutCheck {

namespace {

// Rows of a list looked at; the fixtures are smaller.
constexpr int kRowsLooked = 1000;
// Items of a popup looked at.
constexpr int kItemsLooked = 200;
// Lines of a cell's text laid out at most.
constexpr int kLinesLooked = 100;

QString Describe(const QWidget* control)
{
    QString name = control->objectName();
    return QString::fromLatin1(control->metaObject()->className()) + (name.isEmpty() ? QString() : u' ' + name);
}

// The part of the control its parents leave visible, in its own coordinates.
QRect VisiblePart(const QWidget* control, const QWidget* window)
{
    QRect visible = control->rect();
    for (const QWidget* w = control; w && w != window; w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        if (!parent) break;
        const QRect parentRect(control->mapFrom(parent, QPoint(0, 0)), parent->size());
        visible &= parentRect;
    }
    return visible;
}

struct Finder {
    const QString& Name;
    QStringList& Found;

    int Measured = 0;

    // A text of that exact width, drawn in that room.
    void Text(const QWidget* control, const QString& text, qreal width, int room)
    {
        ++Measured;
        if (width > room) Report(control, text, width, room);
    }
    void Report(const QWidget* control, const QString& text, qreal width, int room)
    {
        Found << QStringLiteral("%1: %2 \"%3\" needs %4 px, has %5").arg(Name, Describe(control), text).arg(width, 0, 'f', 2).arg(room);
    }
};

void CheckLabel(const QLabel* label, Finder& find)
{
    const QString text = label->text();
    if (text.isEmpty() || label->wordWrap()) return;
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        return;
    const QFontMetricsF metrics(label->font());
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const QStringList lines = text.split(u'\n');
    for (const QString& line : lines) find.Text(label, line, metrics.horizontalAdvance(line), room.width());
    const int height = QFontMetrics(label->font()).height() + (static_cast<int>(lines.size()) - 1) * QFontMetrics(label->font()).lineSpacing();
    if (height > room.height())
        find.Found << QStringLiteral("%1: %2 \"%3\" needs %4 px of height, has %5")
                          .arg(find.Name, Describe(label), lines.front())
                          .arg(height)
                          .arg(room.height());
}

void CheckButton(const QAbstractButton* button, Finder& find)
{
    if (button->text().isEmpty()) return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.rect = button->rect();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton*>(button)) return;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    QString text = button->text();
    text.remove(u'&');
    find.Text(button, text, QFontMetricsF(button->font()).horizontalAdvance(text), room.width());
}

void CheckPopup(const QComboBox* popup, Finder& find)
{
    QStyleOptionComboBox option;
    option.initFrom(popup);
    option.editable = popup->isEditable();
    option.frame = popup->hasFrame();
    option.rect = popup->rect();
    option.subControls = QStyle::SC_All;
    // The label is drawn one pixel in from either side of the edit field.
    const int room =
        popup->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, popup).width() - 2;
    const QFontMetricsF metrics(popup->font());
    for (int i = 0; i < popup->count() && i < kItemsLooked; ++i)
        find.Text(popup, popup->itemText(i), metrics.horizontalAdvance(popup->itemText(i)), room);
}

void CheckField(const QLineEdit* field, Finder& find)
{
    if (field->text().isEmpty() || field->echoMode() != QLineEdit::Normal) return;
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    const QMargins margins = field->textMargins();
    // The field keeps two pixels on either side of its text.
    const int room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width() - 4 -
                     margins.left() - margins.right();
    find.Text(field, field->text(), QFontMetricsF(field->font()).horizontalAdvance(field->text()), room);
}

void CheckTabs(const QTabBar* bar, Finder& find)
{
    // A tab holds its caption and the style's space beside it; every tab lies within the bar.
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    const QFontMetricsF metrics(bar->font());
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        const qreal needed = metrics.size(Qt::TextShowMnemonic, bar->tabText(i)).width() + space;
        find.Text(bar, QStringLiteral("tab ") + bar->tabText(i), needed, tab.width());
        if (tab.x() < 0 || tab.x() + tab.width() > bar->width())
            find.Found << QStringLiteral("%1: tab \"%2\" lies outside its bar, %3 px wide").arg(find.Name, bar->tabText(i)).arg(bar->width());
    }
}

// The delegate's own preparation of a cell's option (font, text, check box, alignment),
// reached through a delegate of the same kind as the view's.
class CellPreparation final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::initStyleOption;
};

// The option a view paints a cell with, as QAbstractItemView::initViewItemOption and the
// delegate prepare it, in the cell's rectangle.
QStyleOptionViewItem PaintedOption(const QAbstractItemView* view, const QModelIndex& index)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.state &= ~QStyle::State_HasFocus;
    option.font = view->font();
    option.fontMetrics = QFontMetrics(view->font());
    option.widget = view;
    option.decorationSize = view->iconSize();
    option.textElideMode = view->textElideMode();
    option.showDecorationSelected = view->style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, view);
    if (const auto* table = qobject_cast<const QTableView*>(view)) {
        option.showDecorationSelected = true; // as QTableView::initViewItemOption sets it
        if (table->wordWrap()) option.features |= QStyleOptionViewItem::WrapText;
    }
    option.rect = view->visualRect(index); // a table's column less its grid line
    static CellPreparation preparation;
    preparation.initStyleOption(&option, index);
    return option;
}

// The room the style gives a cell's text as it draws it: the text's rectangle beside the
// check box and decoration (in a table, all of it), less the item text margin on either
// side (QCommonStyle draws the text PM_FocusFrameHMargin + 1 in from each side of it).
int TextRoomDrawn(const QAbstractItemView* view, const QStyleOptionViewItem& option)
{
    const QStyle* style = view->style();
    const int textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return style->subElementRect(QStyle::SE_ItemViewItemText, &option, view).width() - 2 * textMargin;
}

// Whether the text is drawn whole in that room: laid out as the style lays it out (wrapping
// where the view wraps), it takes no more lines than it has and no line is wider than the room.
bool DrawnWhole(const QStyleOptionViewItem& option, int room)
{
    QTextOption textOption;
    textOption.setWrapMode(option.features & QStyleOptionViewItem::WrapText ? QTextOption::WordWrap : QTextOption::ManualWrap);
    QTextLayout layout(option.text, option.font);
    layout.setTextOption(textOption);
    layout.beginLayout();
    int lines = 0;
    bool whole = true;
    for (QTextLine line = layout.createLine(); line.isValid() && lines <= kLinesLooked; line = layout.createLine()) {
        line.setLineWidth(room);
        ++lines;
        whole = whole && line.naturalTextWidth() <= room;
    }
    layout.endLayout();
    const auto ownLines = option.text.count(QChar::LineSeparator) + option.text.count(u'\n') + 1;
    return whole && lines <= ownLines;
}

// The header's own preparation of a section's option (text, alignment, sort indicator,
// highlight), reached through a pointer to its protected member.
struct HeaderPreparation : QHeaderView {
    using QHeaderView::initStyleOptionForIndex;
};

// A heading as the header draws it: its text in the style's label rectangle of the section
// (the section less the header margins and, where the sort indicator shows, the indicator's
// room), in the header's font, bold where the section is highlighted. A column's section is
// as tall as its header, a row's as wide.
void CheckHeading(const QHeaderView* header, int section, Finder& find)
{
    if (header->isSectionHidden(section)) return;
    static constexpr void (QHeaderView::*prepareSection)(QStyleOptionHeader*, int) const =
        &HeaderPreparation::initStyleOptionForIndex;
    // What QHeaderView::initStyleOption sets, then the section's own.
    QStyleOptionHeaderV2 option;
    option.initFrom(header);
    option.state = QStyle::State_Raised;
    if (header->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    if (header->isEnabled()) option.state |= QStyle::State_Enabled;
    option.orientation = header->orientation();
    option.textElideMode = header->textElideMode();
    (header->*prepareSection)(&option, section);
    const int position = header->sectionViewportPosition(section), size = header->sectionSize(section);
    option.rect = header->orientation() == Qt::Horizontal ? QRect(position, 0, size, header->height())
                                                          : QRect(0, position, header->width(), size);
    if (option.text.isEmpty()) return;
    QFont font = header->font();
    if (const QVariant own = header->model()->headerData(section, header->orientation(), Qt::FontRole); own.canConvert<QFont>())
        font = own.value<QFont>();
    if (option.state & QStyle::State_On) font.setBold(true);
    const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
    const QString kind = header->orientation() == Qt::Horizontal ? QStringLiteral("heading") : QStringLiteral("row heading");
    find.Text(header, QStringLiteral("%1 %2 %3").arg(kind).arg(section).arg(option.text),
              QFontMetricsF(font).horizontalAdvance(option.text), label.width());
}

void CheckList(const QAbstractItemView* view, Finder& find)
{
    const QAbstractItemModel* model = view->model();
    if (!model || qobject_cast<const QHeaderView*>(view)) return;
    if (view->horizontalScrollBar()->maximum() > 0)
        find.Found << QStringLiteral("%1: %2 scrolls sideways by %3 px")
                          .arg(find.Name, Describe(view))
                          .arg(view->horizontalScrollBar()->maximum());
    const auto* table = qobject_cast<const QTableView*>(view);
    const int rows = std::min(model->rowCount(), kRowsLooked);
    for (int c = 0; c < model->columnCount(); ++c) {
        if (table && table->isColumnHidden(c)) continue;
        for (int r = 0; r < rows; ++r) {
            const QModelIndex index = model->index(r, c);
            const QStyleOptionViewItem option = PaintedOption(view, index);
            if (option.text.isEmpty() || option.rect.isEmpty()) continue;
            ++find.Measured;
            const int room = TextRoomDrawn(view, option);
            if (!DrawnWhole(option, room))
                find.Report(view, QStringLiteral("cell %1,%2 %3").arg(r).arg(c).arg(option.text),
                            QFontMetricsF(option.font).horizontalAdvance(option.text), room);
        }
        if (table && table->horizontalHeader()->isVisible()) CheckHeading(table->horizontalHeader(), c, find);
    }
    if (table && table->verticalHeader()->isVisible())
        for (int r = 0; r < rows; ++r) CheckHeading(table->verticalHeader(), r, find);
}

} // namespace

QStringList Clipped(QWidget* window, const QString& name, int* measured)
{
    QStringList found;
    Finder find{name, found};

    const QWidget* outer = qobject_cast<QMdiSubWindow*>(window->parentWidget()) ? window->parentWidget() : window;
    if (outer->width() > kLargestWindow.width() || outer->height() > kLargestWindow.height())
        found << QStringLiteral("%1: the window is %2 x %3").arg(name).arg(outer->width()).arg(outer->height());
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible() || control->window() != window->window()) continue;
        const QRect visible = VisiblePart(control, window);
        const bool text = qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control) ||
                          qobject_cast<const QComboBox*>(control) || qobject_cast<const QTabBar*>(control) ||
                          qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractItemView*>(control);
        if (text && !control->rect().isEmpty() && visible.width() < control->width())
            found << QStringLiteral("%1: %2 is cut by %3 px at the window's edge")
                         .arg(name, Describe(control))
                         .arg(control->width() - std::max(visible.width(), 0));
        if (text && control->font().pointSizeF() != window->font().pointSizeF())
            found << QStringLiteral("%1: %2 is drawn at %3 pt, its window at %4 pt")
                         .arg(name, Describe(control))
                         .arg(control->font().pointSizeF())
                         .arg(window->font().pointSizeF());
        if (const auto* label = qobject_cast<const QLabel*>(control)) CheckLabel(label, find);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) CheckButton(button, find);
        else if (const auto* popup = qobject_cast<const QComboBox*>(control)) CheckPopup(popup, find);
        else if (const auto* field = qobject_cast<const QLineEdit*>(control)) {
            // The edit field of a popup is the popup's.
            if (!qobject_cast<const QComboBox*>(field->parentWidget())) CheckField(field, find);
        } else if (const auto* bar = qobject_cast<const QTabBar*>(control)) CheckTabs(bar, find);
        else if (const auto* view = qobject_cast<const QAbstractItemView*>(control)) CheckList(view, find);
    }
    if (measured) *measured += find.Measured;
    return found;
}

} // namespace LayoutCheck

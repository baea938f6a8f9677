#include "windowkit/TextRoom.h"

#include "data/LevelList.h"
#include "model/CellText.h"
#include "windowkit/ReportBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace TextRoom {

namespace {

// The width the style is asked to lay a control out in, to learn what it takes beside the text.
constexpr int kProbeWidth = 1000;
// The widest margin a page keeps to the right of its controls.
constexpr int kPageMargin = 20;
// Where a page keeps the places its children were designed at.
constexpr const char* kDesigned = "TextRoomDesigned";

// The text's exact width rounded up: Qt clips or elides a text whose exact width exceeds its
// room by any fraction of a pixel, so a width rounded to the nearest pixel may be short. A
// control shows at most the beginning of a long text (CellText::Shown, as a list's cell
// does), and no more of it is measured: laying out millions of characters takes seconds.
int Advance(const QWidget* control, const QString& text)
{
    return static_cast<int>(std::ceil(QFontMetricsF(control->font()).horizontalAdvance(CellText::Shown(text))));
}

int LabelRoom(const QLabel* label)
{
    const QString text = label->text();
    if (text.isEmpty() || label->wordWrap()) return 0;
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        return label->sizeHint().width();
    int widest = 0;
    for (const QString& line : text.split(u'\n')) widest = std::max(widest, Advance(label, line));
    // The frame and contents margins, which do not change with the width, and the margin.
    return widest + label->width() - label->contentsRect().width() + 2 * label->margin();
}

int ButtonRoom(const QAbstractButton* button)
{
    QString text = button->text();
    if (text.isEmpty()) return 0;
    text.remove(u'&');
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.rect = QRect(0, 0, kProbeWidth, button->height());
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton*>(button)) return 0;
    const int beside = kProbeWidth - button->style()->subElementRect(contents, &option, button).width();
    return Advance(button, text) + beside;
}

int PopupRoom(const QComboBox* popup)
{
    int widest = 0;
    for (int i = 0; i < popup->count() && i < kPopupItemsMeasured; ++i) widest = std::max(widest, Advance(popup, popup->itemText(i)));
    if (widest == 0) return 0;
    QStyleOptionComboBox option;
    option.initFrom(popup);
    option.editable = popup->isEditable();
    option.frame = popup->hasFrame();
    option.rect = QRect(0, 0, kProbeWidth, popup->height());
    option.subControls = QStyle::SC_All;
    const QRect field = popup->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, popup);
    // The label is drawn one pixel in from either side of the field.
    return widest + 2 + kProbeWidth - field.width();
}

int FieldRoom(const QLineEdit* field)
{
    if (field->text().isEmpty() || field->echoMode() != QLineEdit::Normal) return 0;
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = QRect(0, 0, kProbeWidth, field->height());
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    const int contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width();
    // The field keeps two pixels on either side of its text.
    const QMargins margins = field->textMargins();
    return Advance(field, field->text()) + kProbeWidth - contents + 4 + margins.left() + margins.right();
}

int PanelRoom(QTabWidget* panel, int grows)
{
    // A page that places its controls by coordinates is as wide as they need; a page with a
    // layout says so itself; the panel's own hint holds both and the whole tab bar.
    for (int i = 0; i < panel->count(); ++i)
        if (QWidget* page = panel->widget(i); page && !page->layout()) page->setMinimumWidth(FitChildren(page, grows));
    return std::max(panel->minimumSizeHint().width(), panel->tabBar()->sizeHint().width());
}

// A plain container: a widget, frame or group box holding controls.
bool IsContainer(const QWidget* control)
{
    const QMetaObject* kind = control->metaObject();
    return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject || qobject_cast<const QGroupBox*>(control);
}

} // namespace

int Needed(QWidget* control, int grows)
{
    if (!control) return 0;
    if (const auto* report = qobject_cast<const ReportBox*>(control)) return report->NeededWidth();
    if (const auto* view = qobject_cast<const QListView*>(control))
        if (const auto* levels = dynamic_cast<const LevelList*>(view->model())) return LevelViewWidth(*levels, *view);
    if (const auto* label = qobject_cast<const QLabel*>(control)) return LabelRoom(label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return ButtonRoom(button);
    if (const auto* popup = qobject_cast<const QComboBox*>(control)) return PopupRoom(popup);
    if (const auto* field = qobject_cast<const QLineEdit*>(control)) return FieldRoom(field);
    if (auto* panel = qobject_cast<QTabWidget*>(control)) return PanelRoom(panel, grows);
    if (IsContainer(control)) {
        if (control->layout()) return control->minimumSizeHint().width();
        if (!control->children().isEmpty()) return FitChildren(control, grows);
    }
    return 0;
}

std::vector<QRect> Widen(const std::vector<QRect>& designed, const std::vector<int>& needed)
{
    const std::size_t n = std::min(designed.size(), needed.size());
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return designed[a].x() < designed[b].x(); });
    std::vector<int> shift(n), extra(n);
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = order[k];
        const QRect& place = designed[i];
        for (std::size_t m = 0; m < k; ++m) {
            const std::size_t j = order[m];
            const QRect& left = designed[j];
            const bool before = left.x() + left.width() <= place.x();
            const bool sameRow = left.y() < place.y() + place.height() && place.y() < left.y() + left.height();
            if (before && sameRow) shift[i] = std::max(shift[i], shift[j] + extra[j]);
        }
        extra[i] = std::max(0, needed[i] - place.width());
    }
    std::vector<QRect> placed(n);
    for (std::size_t i = 0; i < n; ++i)
        placed[i] = QRect(designed[i].x() + shift[i], designed[i].y(), designed[i].width() + extra[i], designed[i].height());
    return placed;
}

void Put(QWidget* control, const QRect& place)
{
    if (auto* popup = qobject_cast<QComboBox*>(control)) popup->setFixedSize(place.size().expandedTo({0, 0}));
    control->setGeometry(place);
}

int FitChildren(QWidget* page, int grows)
{
    std::vector<QWidget*> children;
    std::vector<QRect> designed;
    std::vector<int> needed;
    for (QObject* object : page->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow()) continue;
        QVariant place = child->property(kDesigned);
        if (!place.isValid()) {
            place = child->geometry();
            child->setProperty(kDesigned, place);
        }
        children.push_back(child);
        designed.push_back(place.toRect());
        const int wanted = Needed(child, grows);
        needed.push_back(grows >= 0 ? std::min(wanted, designed.back().width() + grows) : wanted);
    }
    if (children.empty()) return 0;
    const std::vector<QRect> placed = Widen(designed, needed);
    int right = 0, margin = kPageMargin;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Put(children[i], placed[i]);
        right = std::max(right, placed[i].x() + placed[i].width());
        margin = std::min(margin, std::max(designed[i].x(), 0));
    }
    return right + margin;
}

} // namespace TextRoom

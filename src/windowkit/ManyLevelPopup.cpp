#include "windowkit/ManyLevelPopup.h"

#include "windowkit/TextRoom.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>

QSize ManyLevelPopup::sizeHint() const
{
    return count() <= TextRoom::kPopupItemsMeasured ? QComboBox::sizeHint() : Bounded();
}

QSize ManyLevelPopup::minimumSizeHint() const
{
    return count() <= TextRoom::kPopupItemsMeasured ? QComboBox::minimumSizeHint() : Bounded();
}

// Qt's hint for a popup sized to its contents, with no icons and no minimum length, over
// the items measured.
QSize ManyLevelPopup::Bounded() const
{
    const QFontMetrics& metrics = fontMetrics();
    QSize text(0, std::max(static_cast<int>(std::ceil(QFontMetricsF(metrics).height())), 14) + 2);
    for (int i = 0; i < count() && i < TextRoom::kPopupItemsMeasured; ++i)
        text.setWidth(std::max(text.width(), metrics.boundingRect(itemText(i)).width()));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this);
}

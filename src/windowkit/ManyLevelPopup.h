#pragma once
// A popup that may list hundreds of thousands of levels and sits in a layout. Qt sizes a
// popup to its widest item by shaping the text of every item, about 1.5 microseconds each:
// for 500,000 levels its size hints took 0.8 s each time the layout asked for them. This
// popup's hints measure at most the first TextRoom::kPopupItemsMeasured items, as the
// window's fitting does (a popup of more levels than that is scrolled anyway); over fewer
// items they are Qt's own.
#include <QComboBox>

class ManyLevelPopup final : public QComboBox {
    Q_OBJECT
public:
    explicit ManyLevelPopup(QWidget* parent) : QComboBox(parent) {}

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QSize Bounded() const;
};

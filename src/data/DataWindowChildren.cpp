// The data window's side of the child-window contract: the immediate and the deferred
// update paths, and the confidence level.
#include "data/DataChild.h"
#include "data/DataWindow.h"

#include "numerics/Arrays.h"

#include <QStringView>

using Arrays::At;

void DataWindow::UpdateChildren()
{
    // The bound is read again before every pass: a child's update may register another.
    for (int i = 1; i <= UBound(Children); ++i) {
        DataChild* child = Children[At(i)];
        if (child) child->UpdateWindow();
    }
}

void DataWindow::RaiseUpdateFlags()
{
    UpdateChild.assign(Children.size(), true);
    UpdateChild[0] = false;
}

double DataWindow::ConfidenceAlpha() const
{
    // The first two characters read as a number, then 1 - v/100 in that order, so that
    // "95%" gives the double of 1 - 0.95, not the double nearest 0.05.
    bool ok = false;
    const double v = QStringView(ConfidenceLevel).left(2).toDouble(&ok);
    return 1.0 - ((ok ? v : 0.0) / 100.0);
}

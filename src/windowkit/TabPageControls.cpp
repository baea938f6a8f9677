/*
 * OnPage and Want only record each control's page and wish; visibility changes when Show next
 * runs, which needs every recorded control still alive.
 */
#include "windowkit/TabPageControls.h"

#include <QWidget>

void TabPageControls::OnPage(int tab, std::initializer_list<QWidget*> controls)
{
    for (QWidget* control : controls) controls_.push_back({control, tab, true});
}

void TabPageControls::Want(QWidget* control, bool wanted)
{
    for (Control& c : controls_)
        if (c.Widget == control) c.Wanted = wanted;
}

void TabPageControls::Show(int front) const
{
    for (const Control& c : controls_) c.Widget->setVisible(c.Tab == front && c.Wanted);
}

#pragma once
// The controls that stand on the pages of a tab panel: each is shown while its page is in
// front and it is wanted (every control is, until told otherwise).
#include <initializer_list>
#include <vector>

class QWidget;

class TabPageControls {
public:
    void OnPage(int tab, std::initializer_list<QWidget*> controls);
    // Whether the control is wanted on its page, from the next Show.
    void Want(QWidget* control, bool wanted);
    // Shows the wanted controls of the page in front and hides every other.
    void Show(int front) const;

private:
    struct Control {
        QWidget* Widget;
        int Tab;
        bool Wanted;
    };
    std::vector<Control> controls_;
};

#pragma once
// The licence window: the licence terms as read-only styled text, the one-word heading
// lines in bold. File > Close or the close button closes it.
#include "data/AppServices.h"

#include <QWidget>

class QTextEdit;

class LicenseWindow : public QWidget, public DocumentWindow {
    Q_OBJECT
public:
    explicit LicenseWindow(QWidget* parent = nullptr);
    QTextEdit* LicenseField() const { return field_; }

    void Event_Activate() override {}
    bool MenuAction(Command command) override;
    void EnableMenuItems(Enabler& enable) override;

private:
    // Sets in bold every line of the field's text that holds no space.
    void LicenseField_Open();
    QTextEdit* field_;
};

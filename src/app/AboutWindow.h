#pragma once
// The About box: logo, name, version, a summary of the terms and the credits. A press on
// the home-page link opens it in the browser; a press anywhere else asks for the licence.
#include "data/AppServices.h"

#include <QPixmap>
#include <QWidget>

class QLabel;

// The logo, read once per run from the program's resources (a null pixmap if missing).
QPixmap logo64();

// The home page the About box links to; empty when the build sets none.
QString HomePage();

class AboutWindow : public QWidget, public DocumentWindow {
    Q_OBJECT
public:
    // homePage: the address the link opens; no link is shown when it is empty.
    explicit AboutWindow(const QString& homePage = HomePage(), QWidget* parent = nullptr);

    void Event_Activate() override {}
    bool MenuAction(Command command) override;
    void EnableMenuItems(Enabler& enable) override;

    // The link text, or null when no home page is set.
    QLabel* StaticText6() const { return link_; }

signals:
    // A press on the window outside the link: a licence window should open.
    void LicenceRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString homePage_;
    QLabel* link_ = nullptr;
};

/*
 * Renders the main window to picture files after an import and a menu command, then after a mouse
 * press, and last an opened menu, asserting nothing itself.
 */
#include "AppHarness.h"
#include "app/AboutWindow.h"
#include <QMenu>
#include <QMouseEvent>
TEST_F(AppHarness, Shot)
{
    frame.resize(900, 650);
    app.ImportFromFolderItem(QStringLiteral(TAVRIN_APP_FIXTURES "/people.txt"));
    app.Dispatch(QStringLiteral("AppleAboutTavrin"));
    QCoreApplication::processEvents();
    frame.grab().save("/tmp/frame.png");
    for (QWidget* w : frame.DocumentsFrontToBack()) if (auto* a = qobject_cast<AboutWindow*>(w)) { QMouseEvent e(QEvent::MouseButtonPress, QPointF(5,5), QPointF(5,5), Qt::LeftButton, Qt::LeftButton, {}); QApplication::sendEvent(a, &e); }
    // Pending events are handled first, so that the grab can show what the press changed.
    QCoreApplication::processEvents();
    frame.grab().save("/tmp/frame2.png");
    QMenu* edit = frame.Bar()->Submenu("UntitledMenu13");
    edit->popup(QPoint(0,0)); QCoreApplication::processEvents();
    edit->grab().save("/tmp/edit.png");
}

#include "app/MainFrame.h"
#include "platform/qt/QtPlatform.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrin"));
    Platform::InstallQtPlatform();
    MainFrame frame;
    Platform::SetMessageParent(&frame);
    frame.showMaximized();
    return QApplication::exec();
}

#include "app/App.h"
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
    App app(frame);
    Platform::ScopedInstall<Platform::LogSink> log(&app);
    app.Event_Open();
    // Documents handed over by the desktop arrive as the program's arguments.
    const QStringList documents = QCoreApplication::arguments().mid(1);
    for (const QString& path : documents) app.Event_OpenDocument(path);
    return QApplication::exec();
}

#include "app/App.h"
#include "app/Application.h"
#include "app/KeptSettings.h"
#include "app/MainFrame.h"
#include "app/ProgramStart.h"
#include "platform/Heap.h"
#include "platform/qt/QtPlatform.h"
#ifdef TAVRIN_FLUIDSYNTH
#include "platform/fluid/FluidNotePlayer.h"
#endif

int main(int argc, char** argv)
{
    Heap::SetUp();
    ProgramStart start(argc, argv);
    Application& application = start.TheApplication();
    // The user's settings are the program's alone: tests, and the layout and random-use
    // tests that start as the program starts, keep theirs elsewhere or nowhere.
    SettingsFile settings(SettingsFile::UserPlace());
    Platform::ScopedInstall<KeptSettings> kept(&settings);
#ifdef TAVRIN_FLUIDSYNTH
    Platform::InstallFluidNotePlayer();
#endif
    MainFrame frame;
    Platform::SetMessageParent(&frame);
    App app(frame);
    Platform::ScopedInstall<Platform::LogSink> log(&app);
    application.OpenDocument = [&app](const QString& path) { app.Event_OpenDocument(path); };
    app.Event_Open();
    // Documents handed over by the desktop arrive as the program's arguments.
    for (const QByteArray& name : start.Arguments().Documents()) app.ImportFromFolderItem(name);
    const int status = QApplication::exec();
    application.OpenDocument = nullptr;
    return status;
}

/*
 * The arguments are parsed first, because the application is constructed from their toolkit count
 * and values.
 */
#include "app/ProgramStart.h"

#include "platform/qt/QtPlatform.h"

ProgramStart::ProgramStart(int argc, char** argv)
    : arguments_(argc, argv), application_(arguments_.ToolkitCount(), arguments_.Toolkit())
{
    QApplication::setApplicationName(QStringLiteral("Tavrin"));
    Platform::InstallQtPlatform();
}

// The application tests run inside the program's own QApplication subclass, so that events
// addressed to the application (documents handed over by the desktop) take their real path.
#include "app/Application.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The user's own places are never reached: a test keeps its settings in a temporary
    // folder, and a place the desktop would give is the toolkit's test place.
    QStandardPaths::setTestModeEnabled(true);
    Application application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

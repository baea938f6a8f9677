// The application tests run inside the program's own QApplication subclass, so that events
// addressed to the application (documents handed over by the desktop) take their real path.
#include "app/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Random use starts as the program does (ProgramStart: its own application object and the
// application-wide event filters), on the platform the environment names: offscreen unless
// told otherwise, and once under CTest on a real X server, where the X11 selection exists.
#include "app/ProgramStart.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    ProgramStart start(argc, argv);
    return RUN_ALL_TESTS();
}

// The layout test starts as the program does (ProgramStart: its own application object, its
// name, the real platform seams), on the platform the environment names: offscreen unless
// told otherwise, and once under CTest on a real X server (xvfb-run, QT_QPA_PLATFORM=xcb), so
// that a difference between the two platforms cannot hide a clipped text.
#include "app/ProgramStart.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    ProgramStart start(argc, argv);
    return RUN_ALL_TESTS();
}

/*
 * Draws one window on the mtcars data into three images under /tmp, each after further menu
 * choices.
 */
#include "StatsWindowHarness.h"
using AnalysesTest::StatsWindowTest;
TEST_F(StatsWindowTest, TmpShot)
{
    Open(AnalysesTest::DataFromFixture("mtcars.txt"));
    stats->show();
    stats->grab().save("/tmp/stats_shot1.png");
    data->TreatAsCategorical[4] = true;
    Choose(stats->VariableMenu, "gear");
    Choose(stats->GroupMenu, "am");
    stats->ShowMenu->setCurrentIndex(1);
    stats->resize(600, 500);
    stats->grab().save("/tmp/stats_shot2.png");
    // The window is not reopened, so this image follows from the steps above.
    Choose(stats->VariableMenu, "mpg");
    Choose(stats->GroupMenu, "wt");
    stats->grab().save("/tmp/stats_shot3.png");
}

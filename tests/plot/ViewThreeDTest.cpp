// The perspective projection of 3-D points.
#include "plot/ViewThreeD.h"

#include <gtest/gtest.h>

TEST(ViewThreeDTest, ProjectsThroughTheStoredSinesAndCosines)
{
    ViewThreeD view;
    EXPECT_EQ(view.Rho, 80);
    view.Magnification = 80;
    view.CX = 100;
    view.CY = 50;
    view.CosTheta = 1;
    view.CosPhi = 1;
    std::vector<double> p{-7, 0, 0, -9};
    view.ScreenCoords(0, 1, 0, p);
    EXPECT_DOUBLE_EQ(p[1], 101);
    EXPECT_DOUBLE_EQ(p[2], 50);
    view.ScreenCoords(0, 0, 1, p);
    EXPECT_DOUBLE_EQ(p[1], 100);
    EXPECT_DOUBLE_EQ(p[2], 50);
    view.ScreenCoords(1, 0, 0, p);
    EXPECT_DOUBLE_EQ(p[1], 100);
    EXPECT_DOUBLE_EQ(p[2], 49);
    EXPECT_EQ(p[0], -7); // untouched
    EXPECT_EQ(p[3], -9);

    view.Theta = 1.2; // without new sines and cosines nothing changes
    view.ScreenCoords(1, 0, 0, p);
    EXPECT_DOUBLE_EQ(p[2], 49);
    view.SinTheta = 0.6;
    view.CosTheta = 0.8;
    view.SinPhi = 0.6;
    view.CosPhi = 0.8;
    view.ScreenCoords(0, 0, 0, p); // the origin stays at the centre
    EXPECT_DOUBLE_EQ(p[1], 100);
    EXPECT_DOUBLE_EQ(p[2], 50);
}

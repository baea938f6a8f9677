/*
 * Projects a scene point to the screen by turning it into the eye's axes and dividing by its
 * depth.
 */
#include "plot/ViewThreeD.h"

void ViewThreeD::ScreenCoords(double x, double y, double z, std::vector<double>& p) const
{
    const double st = SinTheta, ct = CosTheta, sp = SinPhi, cp = CosPhi;
    const double h = (-x) * st + y * ct;
    const double v = ((-x) * ct) * cp - (y * st) * cp + z * sp;
    // The depth from the eye: the origin has h = v = 0 and d = Rho, so it lands on (CX, CY).
    const double d = (((-x) * sp) * ct - (y * sp) * st) - z * cp + Rho;
    if (p.size() < 3) p.resize(3);
    p[1] = Magnification * h / d + CX;
    p[2] = CY + Magnification * v / d;
}

#pragma once
// A perspective view of a 3-D scene: an eye at distance Rho from the origin looking at it
// from the direction of the angles Theta (azimuth about the z axis) and Phi (from the z
// axis), and a screen of centre (CX, CY) and magnification Magnification. Only the sines
// and cosines are used: whoever changes an angle sets them to match.
#include <vector>

class ViewThreeD {
public:
    double SinTheta = 0;
    double CosTheta = 0;
    double SinPhi = 0;
    double CosPhi = 0;
    double Magnification = 0;
    double CX = 0;
    double CY = 0;
    double Theta = 0;
    double Phi = 0;
    double Rho = 80;

    // Writes the pixel position of the scene point (x, y, z) into p[1] (x) and p[2] (y); p
    // must have an upper bound of at least 2, and its other elements stay untouched.
    void ScreenCoords(double x, double y, double z, std::vector<double>& p) const;
};

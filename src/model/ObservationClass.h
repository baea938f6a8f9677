#pragma once
#include <random>

// One observation's drawing state: a position in the square [-1, 1]^2 with a velocity, which
// jittered plots advance by a small reflected random walk. Only that: the observation's colour
// is data the model keeps apart (DataModel::ColourLevel), so colouring makes none of these.
struct ObservationClass {
    double PositionX = 0.0;
    double PositionY = 0.0;
    double VelocityX = 0.0;
    double VelocityY = 0.0;

    // One step of length dt: move, reflect once at -1 or 1 per axis, then add noise of at
    // most 0.05 to each velocity.
    void UpdateTrajectory(double dt);
    // The same with the noise drawn from random (uniform on [0, 1), as the platform draws).
    void UpdateTrajectory(double dt, std::mt19937_64& random);
};

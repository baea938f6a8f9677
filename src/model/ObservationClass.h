#pragma once
#include <random>

// One observation's drawing state: its colour value and a position in the square [-1, 1]^2
// with a velocity, which jittered plots advance by a small reflected random walk.
struct ObservationClass {
    double PositionX = 0.0;
    double PositionY = 0.0;
    double VelocityX = 0.0;
    double VelocityY = 0.0;
    double Level = 0.0;

    // A new observation object: position and velocity uniform on [-1, 1) (four draws from
    // the platform's generator, in field order), Level 0.
    static ObservationClass Constructor();

    // One step of length dt: move, reflect once at -1 or 1 per axis, then add noise of at
    // most 0.05 to each velocity.
    void UpdateTrajectory(double dt);
    // The same with the noise drawn from random (uniform on [0, 1), as the platform draws).
    void UpdateTrajectory(double dt, std::mt19937_64& random);
};

/*
 * Both UpdateTrajectory overloads run the same step through Advance and differ only in where the
 * uniform draws come from.
 */
#include "model/ObservationClass.h"

#include "platform/Platform.h"

namespace {
void Move(double& position, double& velocity, double dt)
{
    position += dt * velocity;
    if (position < -1.0) {
        // Mirrors the overshoot about the wall, so -1.03 becomes -0.97. One reflection keeps a
        // position that started in range inside it as long as dt * velocity is at most 2 in size.
        position = -2.0 - position;
        velocity = -velocity;
    } else if (position > 1.0) {
        position = 2.0 - position;
        velocity = -velocity;
    }
}

template <class Uniform>
void Advance(ObservationClass& o, double dt, Uniform uniform)
{
    Move(o.PositionX, o.VelocityX, dt);
    Move(o.PositionY, o.VelocityY, dt);
    o.VelocityX += (uniform() - 0.5) / 10.0;
    o.VelocityY += (uniform() - 0.5) / 10.0;
}
} // namespace

void ObservationClass::UpdateTrajectory(double dt)
{
    Advance(*this, dt, [] { return Platform::Rnd(); });
}

void ObservationClass::UpdateTrajectory(double dt, std::mt19937_64& random)
{
    Advance(*this, dt, [&random] { return std::uniform_real_distribution<double>(0.0, 1.0)(random); });
}

#include "model/ObservationClass.h"

#include "platform/Platform.h"

ObservationClass ObservationClass::Constructor()
{
    ObservationClass o;
    o.PositionX = 2.0 * Platform::Rnd() - 1.0;
    o.PositionY = 2.0 * Platform::Rnd() - 1.0;
    o.VelocityX = 2.0 * Platform::Rnd() - 1.0;
    o.VelocityY = 2.0 * Platform::Rnd() - 1.0;
    return o;
}

namespace {
void Move(double& position, double& velocity, double dt)
{
    position += dt * velocity;
    if (position < -1.0) {
        position = -2.0 - position;
        velocity = -velocity;
    } else if (position > 1.0) {
        position = 2.0 - position;
        velocity = -velocity;
    }
}
} // namespace

void ObservationClass::UpdateTrajectory(double dt)
{
    Move(PositionX, VelocityX, dt);
    Move(PositionY, VelocityY, dt);
    VelocityX += (Platform::Rnd() - 0.5) / 10.0;
    VelocityY += (Platform::Rnd() - 0.5) / 10.0;
}

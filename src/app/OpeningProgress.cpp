/*
 * Passes a reading's progress on to its run at a limited rate and hands the run's stop back to the
 * reading.
 */
#include "app/OpeningProgress.h"

#include "platform/Platform.h"

#include <algorithm>
#include <cmath>

OpeningProgress::OpeningProgress(BesideWork::Run& run) : run_(run), told_(Platform::Microseconds()) {}

bool OpeningProgress::Step(double done)
{
    // NaN or infinity counts as 0, since clamp would let NaN through.
    const double part = std::isfinite(done) ? std::clamp(done, 0.0, 1.0) : 0.0;
    const double now = Platform::Microseconds();
    if (now - told_ >= TellEveryMicroseconds || part >= 1) {
        told_ = now;
        run_.Tell({}, part);
    }
    return !run_.Stopped();
}

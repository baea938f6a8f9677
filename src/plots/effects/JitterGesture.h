#pragma once
// The jitter strength (0 to 50) as the effects plot's gestures change it.
#include <algorithm>

namespace Effects {

inline constexpr int MaxJitter = 50;

// A drag to row y from a press at row pressY, when the jitter was `atPress`: one step per 5
// pixels down, computed from the press so that nothing accumulates; truncated.
inline int DraggedJitter(int atPress, int pressY, int y)
{
    return static_cast<int>(std::clamp(atPress + (y - pressY) / 5.0, 0.0, double(MaxJitter)));
}

// A wheel turn of `steps` (positive raises) from `jitter`: false when the jitter already
// sits at the end the wheel pushes towards, so nothing changes and nothing is drawn.
inline bool WheeledJitter(int jitter, int steps, int& result)
{
    if ((jitter >= MaxJitter && steps >= 0) || (jitter <= 0 && steps <= 0)) return false;
    result = std::clamp(jitter + steps, 0, MaxJitter);
    return true;
}

} // namespace Effects

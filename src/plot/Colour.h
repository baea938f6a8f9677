#pragma once
// A colour of the plots: red, green and blue, each 0 to 255. A plain value, so that the
// data model and the colour rules compare colours exactly.

struct Colour {
    int Red = 0;
    int Green = 0;
    int Blue = 0;

    static constexpr Colour RGB(int red, int green, int blue) { return Colour{red, green, blue}; }
    // Hue, saturation and value each in [0, 1]; a hue of 0 and of 1 are both red.
    static Colour HSV(double hue, double saturation, double value);

    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

namespace Colours {
inline constexpr Colour Black{0, 0, 0};
inline constexpr Colour White{255, 255, 255};
inline constexpr Colour GridGrey{230, 230, 230};
} // namespace Colours

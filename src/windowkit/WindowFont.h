#pragma once
// The one font of every analysis, graph and demonstration window: the application's font at
// the small size the windows were designed for (11 points against a standard 13). The
// window bases set it on themselves, so every control, list and tab bar inherits it.
#include <QFont>

namespace WindowFont {

QFont Small();

} // namespace WindowFont

/*
 * Scales the application's font by 11/13 in whichever unit sets its size, so 13 points become 11.
 */
#include "windowkit/WindowFont.h"

#include <QApplication>

namespace WindowFont {

QFont Small()
{
    QFont font = QApplication::font();
    if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * 11 / 13);
    else if (font.pixelSize() > 0) font.setPixelSize(font.pixelSize() * 11 / 13);
    return font;
}

} // namespace WindowFont

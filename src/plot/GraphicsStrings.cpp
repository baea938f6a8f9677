/*
 * Builds a Mathematica text item by concatenation, widening y before the negation so that the
 * smallest int cannot overflow.
 */
#include "plot/GraphicsStrings.h"

namespace GraphicsStrings {

QString RightTextString(const QString& label, int x, int y)
{
    return QStringLiteral("Text[\"") + label + QStringLiteral("\",{") + QString::number(x) + QLatin1Char(',') +
           QString::number(-static_cast<long long>(y)) + QStringLiteral("}, {1,0}],\n");
}

} // namespace GraphicsStrings

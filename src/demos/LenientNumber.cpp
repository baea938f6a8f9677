#include "demos/LenientNumber.h"

#include "data/CellNumbers.h"

#include <QRegularExpression>

#include <limits>

namespace Demos {

double LenientNumber(const QString& text)
{
    if (const auto value = CellNumbers::LeadingNumber(QStringView(text))) return *value;
    // No number, or one whose magnitude overflows: only the latter has digits and an
    // exponent at its start.
    static const QRegularExpression overflow(QStringLiteral("^([+-]?)[0-9]*\\.?[0-9]+[eE]\\+?[0-9]+"));
    const QRegularExpressionMatch match = overflow.match(text);
    if (!match.hasMatch()) return 0;
    const double infinity = std::numeric_limits<double>::infinity();
    return match.captured(1) == u"-" ? -infinity : infinity;
}

} // namespace Demos

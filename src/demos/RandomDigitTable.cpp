/*
 * Draws 35 * 12 * 5 = 2100 digits, one generator word for each, from a generator seeded afresh on
 * every call.
 */
#include "demos/RandomDigitTable.h"

#include "numerics/MTRand.h"

#include <cstdint>

namespace RandomDigitTable {

QString Text()
{
    constexpr int lines = 35, groups = 12, digits = 5;
    MTRand generator;
    generator.MTSeed(19260601);
    QString text;
    // A line takes 12 * 6 + 3 = 75 characters: twelve groups with a trailing space each, then two
    // backslashes and the carriage return.
    text.reserve(lines * (groups * (digits + 1) + 3));
    for (int line = 0; line < lines; ++line) {
        for (int group = 0; group < groups; ++group) {
            for (int digit = 0; digit < digits; ++digit) {
                // Unsigned, so that the remainder below stays within 0 to 9.
                const auto word = static_cast<std::uint32_t>(generator.MTInteger());
                text += QChar(u'0' + static_cast<char16_t>(word % 10u));
            }
            text += u' ';
        }
        text += QStringLiteral("\\\\\r");
    }
    return text;
}

} // namespace RandomDigitTable

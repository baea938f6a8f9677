// The civil date of a day count follows H. Hinnant's "civil_from_days" (chrono-compatible
// low-level date algorithms, 2013): eras of 400 years, March-based years.
#include "formats/CalendarText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace CalendarText {

namespace {

// Days from 1970-01-01 to 0001-01-01 and to 10000-01-01.
constexpr double firstDay = -719162.0;
constexpr double pastLastDay = 2932897.0;

QString Civil(std::int64_t days)
{
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
    return QString::fromLatin1(text);
}

// Milliseconds into a day as "HH:MM:SS" or "HH:MM:SS.mmm".
QString Clock(std::int64_t milliseconds)
{
    const std::int64_t seconds = milliseconds / 1000;
    const int fraction = static_cast<int>(milliseconds % 1000);
    char text[40];
    if (fraction == 0)
        std::snprintf(text, sizeof text, "%02lld:%02d:%02d", static_cast<long long>(seconds / 3600),
                      static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    else
        std::snprintf(text, sizeof text, "%02lld:%02d:%02d.%03d", static_cast<long long>(seconds / 3600),
                      static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60), fraction);
    return QString::fromLatin1(text);
}

} // namespace

std::optional<QString> Day(double days)
{
    if (!std::isfinite(days)) return std::nullopt;
    const double whole = std::floor(days);
    if (whole < firstDay || whole >= pastLastDay) return std::nullopt;
    return Civil(static_cast<std::int64_t>(whole));
}

std::optional<QString> Moment(double seconds)
{
    if (!std::isfinite(seconds)) return std::nullopt;
    const double milliseconds = std::round(seconds * 1000.0);
    const double days = std::floor(milliseconds / 86400000.0);
    if (days < firstDay || days >= pastLastDay) return std::nullopt;
    const auto into = static_cast<std::int64_t>(milliseconds - days * 86400000.0);
    return Civil(static_cast<std::int64_t>(days)) + u' ' + Clock(into);
}

std::optional<QString> TimeOfDay(double seconds)
{
    // Up to ten thousand hours, the longest a duration's text need show.
    if (!std::isfinite(seconds) || seconds < 0 || seconds >= 3.6e7) return std::nullopt;
    return Clock(static_cast<std::int64_t>(std::round(seconds * 1000.0)));
}

} // namespace CalendarText

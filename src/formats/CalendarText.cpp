// The civil date of a day count, and the day count of a civil date, follow H. Hinnant's
// "civil_from_days" and "days_from_civil" (chrono-compatible low-level date algorithms,
// 2013): eras of 400 years, March-based years.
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

std::int64_t DaysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day)
{
    const std::int64_t y = month <= 2 ? year - 1 : year;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The days of a month of the Gregorian calendar, February's 29 in a leap year.
std::int64_t DaysInMonth(std::int64_t year, std::int64_t month)
{
    static constexpr std::int64_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// The number of the digits text holds from at, count of them; -1 when they are not all
// digits.
std::int64_t Digits(std::string_view text, std::size_t at, std::size_t count)
{
    if (at + count > text.size()) return -1;
    std::int64_t value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = 10 * value + (text[i] - '0');
    }
    return value;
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

std::optional<QString> IsoMoment(std::string_view text)
{
    // YYYY-MM-DDTHH:MM:SS, then a fraction of any length
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') return std::nullopt;
    const std::int64_t year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const std::int64_t hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (year < 1 || month < 1 || month > 12 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    // A day the month does not have (the 30th of February) is no date: not moved to another.
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    double fraction = 0.0;
    if (text.size() > 19) {
        if (text[19] != '.' && text[19] != ',') return std::nullopt;
        double place = 0.1;
        for (std::size_t i = 20; i < text.size(); ++i, place /= 10.0) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            fraction += (text[i] - '0') * place;
        }
    }
    const double seconds = static_cast<double>(DaysFromCivil(year, month, day)) * 86400.0 +
                           static_cast<double>(hour * 3600 + minute * 60 + second) + fraction;
    return Moment(seconds);
}

std::optional<QString> TimeOfDay(double seconds)
{
    // Up to ten thousand hours, the longest a duration's text need show.
    if (!std::isfinite(seconds) || seconds < 0 || seconds >= 3.6e7) return std::nullopt;
    return Clock(static_cast<std::int64_t>(std::round(seconds * 1000.0)));
}

} // namespace CalendarText

#pragma once
// Dates and times as the text a sheet shows them: "2024-01-31", "2024-01-31 12:30:00",
// "12:30:00" (ISO 8601's order, a space between the day and the time, as R writes them);
// seconds are shown with three decimals only when they have a fraction of a millisecond or
// more. Days are counted from 1970-01-01 in the proleptic Gregorian calendar.
#include <QString>

#include <optional>
#include <string_view>

namespace CalendarText {

// The day whose count from 1970-01-01 is days; none outside the years 1 to 9999 or for a
// count that is not finite.
std::optional<QString> Day(double days);
// The moment seconds after 1970-01-01 00:00:00, rounded to the millisecond.
std::optional<QString> Moment(double seconds);
// An ISO 8601 date-time as a sheet's date-value writes it, "1969-12-31T23:59:58.5" (no
// zone, any digits of fraction), as Moment gives it ("1969-12-31 23:59:58.500"); none when
// the text is not of that form or names a day its month lacks ("2023-02-30").
std::optional<QString> IsoMoment(std::string_view text);
// The time of day seconds after midnight (hours beyond 24 run on: "36:00:00").
std::optional<QString> TimeOfDay(double seconds);

} // namespace CalendarText

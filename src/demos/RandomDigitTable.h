#pragma once
// A fixed table of random digits as LaTeX table rows: 35 lines of twelve groups of five
// digits, each line ended by "\\" and a carriage return, from the Mersenne Twister seeded
// 19260601 (every call gives the same table).
#include <QString>

namespace RandomDigitTable {

QString Text();

} // namespace RandomDigitTable

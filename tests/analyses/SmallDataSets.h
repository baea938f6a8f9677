#pragma once
// Two small data sets for the tests of windows that follow edits of their data.
#include <QString>

namespace AnalysesTest {

// d1: y (a 7 times, then b 5 times), g, s categorical; x and z numeric; n numeric of 0 and 1.
inline QString D1()
{
    return QStringLiteral("y\tg\ts\tx\tz\tn\n"
                          "a\tp\tv\t3.1\t1.2\t0\na\tp\tv\t4.7\t2.5\t1\na\tp\tv\t2.2\t0.7\t0\na\tp\tv\t5.9\t3.3\t0\n"
                          "a\tp\tu\t4.4\t2.9\t1\na\tq\tu\t6.3\t4.1\t1\na\tq\tu\t5.1\t2.2\t0\nb\tp\tu\t7.8\t5.0\t1\n"
                          "b\tp\tu\t3.6\t1.9\t1\nb\tq\tu\t8.2\t6.1\t0\nb\tq\tu\t5.5\t3.8\t1\nb\tq\tu\t7.1\t4.4\t0\n");
}

// d2: x and z numeric; w categorical, e 3 times, d 4 times, c 5 times.
inline QString D2()
{
    return QStringLiteral("x\tz\tw\n"
                          "3.1\t1.2\te\n4.7\t2.5\te\n2.2\t0.7\te\n5.9\t3.3\td\n4.4\t2.9\td\n6.3\t4.1\td\n"
                          "5.1\t2.2\td\n7.8\t5.0\tc\n3.6\t1.9\tc\n8.2\t6.1\tc\n5.5\t3.8\tc\n7.1\t4.4\tc\n");
}

} // namespace AnalysesTest

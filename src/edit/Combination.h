#pragma once
// The cells of a combined column: two numeric variables joined row by row by one operation.
#include <QString>

#include <vector>

class DataModel;

namespace Combination {

enum class Operation { Difference, Quotient, Sum, Product };

// "X-Y", "X/Y", "X+Y", "X*Y", in the order of Operation.
const std::vector<QString>& Items();
// The operation's sign as the column heading joins it: "-", "/", "+", "*".
QChar Sign(Operation operation);

// One cell per observation: the result where both numeric variables x and y are present,
// else empty; empty also for a zero divisor and for a result that is not finite. Every
// result is written with at most 15 significant digits, a sum or difference with no more
// decimals than its operands have (DerivedNumbers).
std::vector<QString> Cells(const DataModel& data, int x, int y, Operation operation);

} // namespace Combination

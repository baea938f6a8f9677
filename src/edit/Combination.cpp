/*
 * Computes the cells of a combined column as texts. Cells walks the observations, leaves a cell
 * empty where an operand is missing or the divisor is zero, and passes the other results through
 * Combine and Justified.
 */
#include "edit/Combination.h"

#include "data/ColumnWriter.h"
#include "model/DataModel.h"
#include "numerics/Arrays.h"

using Arrays::At;

namespace Combination {

// The order must follow Operation, whose values index this list. It is built at the first call and
// lives on, so the reference stays valid.
const std::vector<QString>& Items()
{
    static const std::vector<QString> items = {QStringLiteral("X-Y"), QStringLiteral("X/Y"), QStringLiteral("X+Y"),
                                               QStringLiteral("X*Y")};
    return items;
}

// The sign is the middle character: Quotient is 1, item 1 is "X/Y", and at(1) gives "/".
QChar Sign(Operation operation) { return Items()[static_cast<std::size_t>(operation)].at(1); }

namespace {

// Does not test the divisor; Cells skips a zero one before calling.
double Combine(double x, double y, Operation operation)
{
    switch (operation) {
    case Operation::Difference: return x - y;
    case Operation::Quotient: return x / y;
    case Operation::Sum: return x + y;
    case Operation::Product: return x * y;
    }
    return 0;
}

// The result with the precision its operands justify.
QString Justified(double result, double x, double y, Operation operation)
{
    // In binary, 0.1 + 0.2 gives 0.30000000000000004, so SumText also receives the operands, whose
    // decimals limit those of the result.
    if (operation == Operation::Difference || operation == Operation::Sum) return ColumnWriter::SumText(result, x, y);
    return ColumnWriter::CarriedText(result);
}

bool Exists(const DataModel& data, int v)
{
    return v >= 1 && v <= UBound(data.Present()) && v <= UBound(data.Continuous());
}

} // namespace

std::vector<QString> Cells(const DataModel& data, int x, int y, Operation operation)
{
    // Sized before the variables are checked, so even an unknown variable yields one empty cell
    // per observation.
    std::vector<QString> cells(At(data.Observations()));
    if (!Exists(data, x) || !Exists(data, y)) return cells;
    const auto& px = data.Present()[At(x)];
    const auto& py = data.Present()[At(y)];
    const auto& vx = data.Continuous()[At(x)];
    const auto& vy = data.Continuous()[At(y)];
    for (int i = 1; i <= data.Observations() && i <= UBound(px) && i <= UBound(py); ++i) {
        if (!px[At(i)] || !py[At(i)]) continue;
        if (operation == Operation::Quotient && vy[At(i)] == 0) continue;
        // Observations count from 1 but cells from 0, so observation 1 fills cells[0].
        cells[At(i - 1)] = Justified(Combine(vx[At(i)], vy[At(i)], operation), vx[At(i)], vy[At(i)], operation);
    }
    return cells;
}

} // namespace Combination

#include "document/CountsReading.h"

#include "model/CellColumn.h"
#include "model/CellNumbers.h"
#include "model/SheetModel.h"

#include <cmath>
#include <vector>

namespace Counts {

namespace {

QString Refused(int row, const QString& held)
{
    const QString start = QStringLiteral("Counts must be whole numbers of 0 or more: row %1 ").arg(row);
    return held.isEmpty() ? start + QStringLiteral("is empty") : start + QStringLiteral("holds ") + held;
}

} // namespace

Reading Read(const SheetModel& sheet, int column)
{
    Reading reading;
    if (column < 0 || column >= sheet.ColumnCount()) {
        reading.Refusal = QStringLiteral("There is no such column to take the counts from.");
        return reading;
    }
    const CellColumn& cells = sheet.Column(column);
    const int rows = std::min(sheet.RowCount(), cells.Size());
    // The column keeps the number every number cell holds, and the number a text cell begins
    // with; a text cell serves only when it is a number whole ("1.50", "007").
    double total = 0;
    for (int row = 0; row < rows; ++row) {
        switch (cells.KindAt(row)) {
        case CellColumn::Kind::Empty: reading.Refusal = Refused(row + 1, QString()); return reading;
        case CellColumn::Kind::Text:
            if (!CellNumbers::IsNumber(cells.Text(row))) {
                reading.Refusal = Refused(row + 1, cells.Text(row));
                return reading;
            }
            break;
        case CellColumn::Kind::Fixed:
        case CellColumn::Kind::Scientific: break;
        }
        // A column of number texts alone ("007") keeps no numbers of its own.
        const double count = cells.Numbers() ? cells.Value(row) : CellNumbers::LeadingNumber(cells.Text(row)).value_or(-1);
        if (!(count >= 0) || std::floor(count) != count || std::isinf(count)) {
            reading.Refusal = Refused(row + 1, cells.Text(row));
            return reading;
        }
        // Compared with what is left below the bound, which whole numbers under it leave
        // exactly: a sum past it could round back down to it.
        if (count > MaxTotal - total) {
            reading.Refusal = QStringLiteral("The counts add up to more than %1 by row %2, more observations than can be counted exactly.")
                                  .arg(Grouped(MaxTotal))
                                  .arg(row + 1);
            return reading;
        }
        total += count;
    }
    if (rows > 0 && cells.Numbers()) {
        reading.Counts = NumberColumn::Shared(cells.Numbers());
    } else if (rows > 0) {
        std::vector<double> counts(static_cast<std::size_t>(rows) + 1, 0.0);
        for (int row = 0; row < rows; ++row) counts[static_cast<std::size_t>(row) + 1] = *CellNumbers::LeadingNumber(cells.Text(row));
        reading.Counts = NumberColumn(std::move(counts));
    }
    reading.Total = total;
    return reading;
}

QString Grouped(double whole)
{
    QString digits = QString::number(std::abs(whole), 'f', 0);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, u',');
    return whole < 0 ? u'-' + digits : digits;
}

QString RowsCounted(int rows, double counted)
{
    return QStringLiteral("%1 %2, %3 counted").arg(Grouped(rows), rows == 1 ? QStringLiteral("row") : QStringLiteral("rows"), Grouped(counted));
}

} // namespace Counts

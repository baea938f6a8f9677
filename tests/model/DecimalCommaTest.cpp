// A semicolon-separated column of numbers with decimal commas where some cells only mark a
// value missing ("?", ".", "N/A", as other programs write them): read as numbers, the marks
// missing, as a column of numbers with decimal points and the same marks is read.
#include "PlainData.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The values of numeric column c (from 1), none where missing; empty where it is no number.
std::vector<std::optional<double>> Values(const DataModel& model, int c)
{
    std::vector<std::optional<double>> values;
    const int b = model.NumericOfColumn(c);
    if (b < 1) return values;
    const auto at = static_cast<std::size_t>(b);
    for (int j = 1; j <= model.Observations(); ++j) {
        const auto row = static_cast<std::size_t>(j);
        values.push_back(model.Present()[at][row] ? std::optional<double>(model.Continuous()[at][row]) : std::nullopt);
    }
    return values;
}

} // namespace

TEST(DecimalComma, ACellMarkedMissingLeavesTheColumnNumbers)
{
    struct Case {
        const char* What;
        std::vector<const char*> Cells;
        std::vector<std::optional<double>> Values;
    };
    const std::optional<double> none;
    const std::vector<Case> cases = {
        {"a question mark last", {"1,5", "2,25", "?"}, {1.5, 2.25, none}},
        {"a point between", {"-0,5", ".", "3"}, {-0.5, none, 3}},
        {"N/A first", {"N/A", "7,125", "1e-3"}, {none, 7.125, 0.001}},
        {"every mark, a number in lower case n/a beside", {"?", ".", "N/A", "n/a", "4,75"}, {none, none, none, none, 4.75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        QString text = QStringLiteral("i;v");
        for (std::size_t i = 0; i < c.Cells.size(); ++i) text += QStringLiteral("\n%1;%2").arg(i + 1).arg(QLatin1String(c.Cells[i]));
        const auto data = ModelTest::Load(text);
        ASSERT_EQ(data->Observations(), static_cast<int>(c.Cells.size()));
        ASSERT_GT(data->NumericOfColumn(2), 0) << "a column of numbers";
        EXPECT_EQ(Values(*data, 2), c.Values);
        // The sheet shows the numbers with their point and the marks as written.
        for (std::size_t i = 0; i < c.Cells.size(); ++i) {
            const QString cell = QLatin1String(c.Cells[i]);
            EXPECT_EQ(data->Cells.Cell(static_cast<int>(i), 1), c.Values[i] ? QString(cell).replace(u',', u'.') : cell);
        }
    }
}

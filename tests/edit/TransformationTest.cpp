// The transform sheet's worked cells against R (tests/fixtures/edit/worked-cells.R): log10,
// scale, rank with average ties and date differences, each printed as the sheet prints it;
// every transform of a numeric column against R's write.csv of the same results.
#include "edit/Transformation.h"

#include "common/TestFiles.h"
#include "data/DataWindow.h"
#include "numerics/Descriptive.h"

#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>

namespace {

// The cells as column X, beside a row number, so that an empty cell keeps its row.
std::unique_ptr<DataWindow> Data(const QStringList& cells)
{
    QString text = QStringLiteral("X\tRow\n");
    for (qsizetype i = 0; i < cells.size(); ++i) text += cells[i] + u'\t' + QString::number(i + 1) + u'\n';
    auto window = std::make_unique<DataWindow>();
    window->ImportData(text);
    return window;
}

// The numeric transform of that caption.
Transformation::Kind Numeric(const QString& transform)
{
    for (const Transformation::Item& item : Transformation::NumericItems())
        if (transform == QLatin1String(item.caption)) return item.kind;
    ADD_FAILURE() << "no transform " << transform.toStdString();
    return Transformation::Kind::Code; // all cells empty
}

std::vector<QString> Cells(const DataWindow& data, const QString& transform)
{
    if (transform == u"Days") return Transformation::Days(data.Model(), data.Model().CategoricalOfColumn(1));
    const CellColumn cells = *Transformation::Numeric(data.Model(), data.Model().NumericOfColumn(1), Numeric(transform));
    std::vector<QString> texts;
    for (int row = 0; row < cells.Size(); ++row) texts.push_back(cells.Text(row));
    return texts;
}

TEST(TransformationCells, AgreeWithR)
{
    QFile file(QStringLiteral(TAVRIN_FIXTURES "/edit/worked-cells.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    int cases = 0;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        ASSERT_EQ(fields.size(), 4) << line.toStdString();
        const QString transform = fields[0];
        const QStringList cells = fields[1].split(u',');
        // R's texts for its values (the third field), by the display rules worked-cells.R states.
        const QStringList printed = fields[3].split(u',');
        ASSERT_EQ(cells.size(), printed.size());
        const auto data = Data(cells);
        const std::vector<QString> written = Cells(*data, transform);
        ASSERT_EQ(written.size(), static_cast<std::size_t>(cells.size())) << line.toStdString();
        for (qsizetype i = 0; i < cells.size(); ++i)
            EXPECT_EQ(written[static_cast<std::size_t>(i)], printed[i])
                << transform.toStdString() << " of " << fields[1].toStdString() << ", row " << i + 1 << ": R's "
                << fields[2].split(u',')[i].toStdString();
        ++cases;
    }
    EXPECT_EQ(cases, 13);
}

// Each value-by-value transform and the standard scores of anorexia's Prewt and a few other
// values, against R's write.csv of the same results (make-transform-reference.R): the text of
// every cell, and the mean and standard deviation of the column as stored, to the last digits.
TEST(TransformationCells, WriteWhatRWritesAndKeepItsStatistics)
{
    const QStringList lines = QString::fromUtf8(TestFiles::Bytes(QStringLiteral(TAVRIN_FIXTURES "/edit/transform-reference.txt")))
                                  .split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 70);
    const QStringList transforms = lines[0].split(u'\t').mid(1);
    ASSERT_EQ(transforms.size(), 11);
    std::vector<QStringList> rows;
    QStringList x;
    for (qsizetype k = 1; k < lines.size(); ++k) {
        rows.push_back(lines[k].split(u'\t'));
        ASSERT_EQ(rows.back().size(), 12) << lines[k].toStdString();
        x << rows.back()[0];
    }
    std::map<QString, std::pair<double, double>> statistics;
    for (const QString& line : QString::fromUtf8(TestFiles::Bytes(QStringLiteral(TAVRIN_FIXTURES "/edit/transform-statistics.txt")))
                                   .split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        ASSERT_EQ(fields.size(), 3);
        statistics[fields[0]] = {fields[1].toDouble(), fields[2].toDouble()};
    }
    const auto data = Data(x);
    for (qsizetype t = 0; t < transforms.size(); ++t) {
        SCOPED_TRACE(transforms[t].toStdString());
        const CellColumn cells = *Transformation::Numeric(data->Model(), data->Model().NumericOfColumn(1), Numeric(transforms[t]));
        ASSERT_EQ(cells.Size(), static_cast<int>(rows.size()));
        std::vector<double> stored{0.0};
        for (int row = 0; row < cells.Size(); ++row) {
            EXPECT_EQ(cells.Text(row).toStdString(), rows[static_cast<std::size_t>(row)][t + 1].toStdString()) << "x = " << x[row].toStdString();
            if (cells.KindAt(row) != CellColumn::Kind::Empty) stored.push_back(cells.Value(row));
        }
        const auto [mean, sd] = statistics.at(transforms[t]);
        EXPECT_NEAR(Numerics::Mean(stored), mean, 1e-12 * std::max(std::fabs(mean), sd));
        EXPECT_NEAR(Numerics::StandardDeviation(stored), sd, 1e-12 * sd);
    }
}

struct Case {
    const char* transform;
    QStringList cells;
    std::vector<QString> written;
};

TEST(TransformationCells, NonFiniteResultsAreEmptyAndCubeRootsAreReal)
{
    const std::vector<Case> cases = {
        {"Ln", {"1", "0", "-2"}, {"0", "", ""}},
        {"Cube Root", {"-8", "27", "-0.001"}, {"-2", "3", "-0.1"}},
        // Exact cubes give exact roots, whose text is that of the root itself.
        {"Cube Root", {"1000", "8", "-27", "1e-9", "1e30"}, {"10", "2", "-3", "0.001", "1e+10"}},
        {"Standard", {"4"}, {""}},
        {"Standard", {"3", "3", "3"}, {"", "", ""}},
        {"Exp", {"1000", "0", "-1000"}, {"", "1", "0"}},
        {"Exp10", {"400", "2"}, {"", "100"}},
        {"Square", {"1e200", "-3"}, {"", "9"}},
        {"Cube", {"1e150", "2"}, {"", "8"}},
        {"Reciprocal", {"0", "4"}, {"", "0.25"}},
        {"Log10+1", {"-1", "9", "-0.5"}, {"", "1", "-0.301029995663981"}},
        {"Square Root", {"-4", "16"}, {"", "4"}},
    };
    for (const Case& c : cases) {
        const auto data = Data(c.cells);
        EXPECT_EQ(Cells(*data, QString::fromLatin1(c.transform)), c.written) << c.transform;
    }
}

// Two values tied for the top of n share the rank (n - 1 + n) / 2 = n - 0.5, printed with
// two decimals at any size; a whole rank prints as it reads back (the shortest text).
TEST(TransformationCells, TiedRanksPrintTwoDecimalsAtAnySize)
{
    struct Tie {
        int n;
        const char* shared;
        const char* below; // the rank of the value just below the tie, n - 2
    };
    for (const Tie& tie : {Tie{3, "2.50", "1"}, Tie{1002, "1001.50", "1000"}, Tie{12346, "12345.50", "12344"}}) {
        QStringList cells;
        for (int i = 1; i <= tie.n - 2; ++i) cells << QString::number(i);
        cells << QString::number(tie.n) << QString::number(tie.n);
        const auto data = Data(cells);
        const std::vector<QString> written = Cells(*data, QStringLiteral("Rank"));
        ASSERT_EQ(written.size(), static_cast<std::size_t>(tie.n));
        EXPECT_EQ(written[static_cast<std::size_t>(tie.n - 1)], QLatin1String(tie.shared)) << tie.n;
        EXPECT_EQ(written[static_cast<std::size_t>(tie.n - 2)], QLatin1String(tie.shared)) << tie.n;
        EXPECT_EQ(written[static_cast<std::size_t>(tie.n - 3)], QLatin1String(tie.below)) << tie.n;
    }
}

// Dates three days apart are 3 days apart in every zone, across a daylight-saving change;
// a time of day counts as a fraction.
TEST(TransformationCells, DaysCountCalendarDaysInEveryZone)
{
    const QByteArray saved = qgetenv("TZ");
    for (const char* zone : {"America/New_York", "Europe/Berlin", "Australia/Sydney", "UTC"}) {
        qputenv("TZ", zone);
        tzset();
        const auto data = Data({"2021-03-12", "2021-03-15", "2021-03-30", "2021-04-05 18:00", "2021-10-30", "2021-11-02"});
        EXPECT_EQ(Cells(*data, QStringLiteral("Days")),
                  (std::vector<QString>{"0", "3", "18", "24.75", "232", "235"}))
            << zone;
    }
    if (saved.isEmpty()) qunsetenv("TZ");
    else qputenv("TZ", saved);
    tzset();
    EXPECT_FALSE(Transformation::DayCount(QStringLiteral("not a date")));
    EXPECT_FALSE(Transformation::DayCount(QString()));
    EXPECT_EQ(Transformation::DayCount(QStringLiteral("1904-01-02")), 1.0);
}

} // namespace

// The sampling variability sheet: the three shapes of its generated data window, its draws
// under scripted uniform numbers, the samples' statistics against R, and the choices that have
// nothing to generate.
#include "demos/SamplingStatistics.h"

#include "SamplingVariabilityAccess.h"
#include "DemoWindowHarness.h"
#include "model/CellColumn.h"
#include "model/QtText.h"
#include "model/SheetModel.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <string>

namespace DemosTest {
namespace {

class SamplingVariabilityTest : public AppHarness {
protected:
    SamplingVariability::Access A() const { return {*sheet}; }
    // The sheet on the table, its column counts (from 1) named the counts first, if any.
    void OpenOn(const QString& text, int counts = 0)
    {
        auto data = std::make_unique<DataWindow>();
        data->ImportData(text);
        source = ShowData(std::move(data));
        if (counts > 0) {
            ASSERT_EQ(source->ChooseCounts(counts), QString());
        }
        app.Dispatch(QStringLiteral("LearnSamplingVariability"));
        sheet = frame.findChild<SamplingVariability*>();
        ASSERT_NE(sheet.data(), nullptr);
    }
    // Generates with the items at those places; the new front data window, or null.
    DataWindow* Generate(int response, int predictor, const char* size)
    {
        A().VariableMenu()->setCurrentIndex(response);
        A().PredictorMenu()->setCurrentIndex(predictor);
        A().SampleMenu()->setCurrentText(QString::fromLatin1(size));
        A().GenerateButton()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Front() == source ? nullptr : Front();
    }
    static std::vector<std::string> Headings(const DataWindow& data)
    {
        std::vector<std::string> headings;
        for (int c = 0; c < data.Model().Sheet()->ColumnCount(); ++c) headings.push_back(data.Model().Sheet()->Heading(c).toStdString());
        return headings;
    }
    static std::string Row(const DataWindow& data, int row)
    {
        std::string cells;
        for (int c = 0; c < data.Model().Sheet()->ColumnCount(); ++c)
            cells += (c ? "|" : "") + data.Model().Sheet()->Cell(row, c).toStdString();
        return cells;
    }

    DataWindow* source = nullptr;
    QPointer<SamplingVariability> sheet;
};

const QString Data = QStringLiteral("X\tY\tG\n1\t2\ta\n2\t3\tb\n3\t5\ta\n4\t4\tb\n10\t11\tc\n");

// u = 0 draws observation 1 and u just below 1 the last: 1 + floor(M u), never 0.
TEST_F(SamplingVariabilityTest, MeansEqualAHandComputation)
{
    OpenOn(Data);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Sampling Variability"));
    EXPECT_EQ(A().PredictorMenu()->itemText(0), QStringLiteral("None"));
    EXPECT_EQ(A().PredictorMenu()->currentIndex(), 0);
    Platform::SequenceRandom uniform({0.0, 0.0, 0.5, 0.9999999999999999});
    DataWindow* means = Generate(0, 0, "4");
    ASSERT_NE(means, nullptr);
    EXPECT_EQ(means->windowTitle(), QStringLiteral("Sample Means from X"));
    EXPECT_EQ(Headings(*means), (std::vector<std::string>{"Mean X", "sd X", "z", "t"}));
    EXPECT_EQ(means->Model().Sheet()->RowCount(), 1000);
    EXPECT_EQ(means->Model().OriginalVariables(), 4);
    // The sample 1, 1, 3, 10: mean 3.75, sd sqrt(18.25); the values' mean 4 and sd
    // sqrt(12.5) (divisor M - 1), so z = -0.25 / (sqrt(12.5) / 2) and t = -0.25 / (sqrt(18.25) / 2).
    EXPECT_EQ(Row(*means, 0), "3.750|4.272|-0.14|-0.12");
    EXPECT_EQ(Row(*means, 999), "3.750|4.272|-0.14|-0.12");
    EXPECT_FALSE(sheet);
}

TEST_F(SamplingVariabilityTest, LinesAndProportions)
{
    OpenOn(Data);
    Platform::SequenceRandom uniform({0.0, 0.2, 0.4, 0.6});
    DataWindow* lines = Generate(1, 1, "4"); // Y on X, pairs 1 to 4
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->windowTitle(), QStringLiteral("Least-Squares Estimates"));
    EXPECT_EQ(Headings(*lines), (std::vector<std::string>{"b0", "b1"}));
    EXPECT_EQ(lines->Model().Sheet()->RowCount(), 100);
    EXPECT_EQ(lines->Model().OriginalVariables(), 2);
    EXPECT_EQ(Row(*lines, 0), "1.50|0.80"); // lm(c(2, 3, 5, 4) ~ c(1, 2, 3, 4))

    app.ChangeFrontDataWindow(source);
    app.Dispatch(QStringLiteral("LearnSamplingVariability"));
    sheet = frame.findChild<SamplingVariability*>();
    ASSERT_NE(sheet.data(), nullptr);
    DataWindow* proportions = Generate(2, 1, "4"); // G, whatever the predictor; rows a, b, a, b
    ASSERT_NE(proportions, nullptr);
    EXPECT_EQ(proportions->windowTitle(), QStringLiteral("Sample Proportions of a"));
    EXPECT_EQ(Headings(*proportions), (std::vector<std::string>{"a"}));
    EXPECT_EQ(proportions->Model().Sheet()->RowCount(), 1000);
    EXPECT_EQ(Row(*proportions, 0), "0.5000");
}

TEST_F(SamplingVariabilityTest, AVariableNamedNoneServesAsPredictor)
{
    OpenOn(QStringLiteral("None\tY\n1\t2\n2\t3\n3\t5\n4\t4\n"));
    Platform::SequenceRandom uniform({0.0, 0.25, 0.5, 0.75});
    DataWindow* lines = Generate(1, 1, "4");
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->windowTitle(), QStringLiteral("Least-Squares Estimates"));
    EXPECT_EQ(Row(*lines, 0), "1.50|0.80");
}

// Two columns headed X: the response and the predictor are the columns their items name.
// The second X is 1 .. 5 and Y = 1 + 2 X there; the first X is not a line of Y.
TEST_F(SamplingVariabilityTest, ItemsOfASharedHeadingReachTheirOwnColumns)
{
    const QString twoX = QStringLiteral("X\tX\tY\n5\t1\t3\n3\t2\t5\n8\t3\t7\n1\t4\t9\n9\t5\t11\n");
    OpenOn(twoX);
    Platform::SequenceRandom uniform({0.0, 0.0, 0.5, 0.9999999999999999});
    DataWindow* means = Generate(1, 0, "4"); // the second X: observations 1, 1, 3, 5
    ASSERT_NE(means, nullptr);
    EXPECT_EQ(means->Model().Sheet()->Cell(0, 0), QStringLiteral("2.500")); // (1 + 1 + 3 + 5) / 4

    OpenOn(twoX);
    Platform::SequenceRandom pairs({0.0, 0.2, 0.4, 0.6});
    DataWindow* lines = Generate(2, 2, "4"); // Y on the second X, pairs 1 to 4
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(Row(*lines, 0), "1.00|2.00");
}

// Nothing to generate: a message says why, no data window opens and the sheet stays.
TEST_F(SamplingVariabilityTest, ChoicesWithNothingToSample)
{
    OpenOn(QStringLiteral("X\tG\tE\n1\ta\t*\n2\tb\t*\n3\ta\t*\n*\tb\t6\n*\ta\t7\n*\tb\t8\n"));
    ASSERT_FALSE(source->Model().IsCategorical(QStringLiteral("E")));
    EXPECT_EQ(Generate(0, 2, "4"), nullptr); // a continuous response, a categorical predictor
    ASSERT_EQ(messages.Sentences.size(), 1u);
    EXPECT_TRUE(sheet);
    EXPECT_EQ(Documents(), 1);
    EXPECT_EQ(Generate(2, 1, "4"), nullptr); // E on X: no row holds both
    EXPECT_EQ(messages.Sentences.size(), 2u);
    EXPECT_TRUE(sheet);
    EXPECT_EQ(Documents(), 1);
}

// Equal values give an sd of 0 or a rounding above it, never the NaN of a numerator that
// rounding took below 0 (0.7 and 1e10 + 0.3 do, nine times over: those give 0).
TEST(SamplingStatistics, EqualValuesGiveNoNaNSd)
{
    Platform::SequenceRandom uniform({0.1, 0.6, 0.3, 0.9, 0.5});
    for (double v : {0.1, 0.7, 1e10 + 0.3, 1.1}) {
        const auto table = SamplingStatistics::Means(Numerics::CountedOnce({0.0, v, v, v, v, v, v, v}), QStringLiteral("V"), 9);
        ASSERT_EQ(table.Columns[1].size(), 1000u) << v; // one sd per sample
        for (const QString& sd : table.Columns[1]) {
            ASSERT_NE(sd, QStringLiteral("NaN")) << v;
            ASSERT_LT(sd.toDouble(), 1e-6 * v) << v;
            if (v == 0.7 || v == 1e10 + 0.3) ASSERT_EQ(sd, QStringLiteral("0")) << v;
        }
    }
}

TEST(SamplingStatistics, DrawsStayInOneToCount)
{
    Platform::SequenceRandom uniform({0.0, 0.5, 0.9999999999999999, 1.0 - 1e-17});
    for (int count : {1, 7, 100000, 2147483647})
        for (int k = 0; k < 4; ++k) {
            const int i = SamplingStatistics::Draw(count);
            EXPECT_GE(i, 1);
            EXPECT_LE(i, count);
        }
}

// Each row reads as the text exactly when its cell's own text does, by either equality, for
// text, empty and number cells, a text met in other cases, and rows past the column.
TEST(SamplingStatistics, CellsReadingAsTheTextAreThoseWhoseCellsAre)
{
    const std::vector<QString> cells{QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a"), QString(),
                                     QStringLiteral("1.50"), QStringLiteral("b"), QStringLiteral("1.5"), QStringLiteral("1e3")};
    const CellColumn column = CellColumn::FromTexts(cells);
    const auto exactly = [](QStringView a, QStringView b) { return a == b; };
    using Same = bool (*)(QStringView, QStringView);
    const int rows = static_cast<int>(cells.size()) + 2;
    for (const Same same : {Same(exactly), Same(&Text::Equals)})
        for (const QString& text : {QStringLiteral("b"), QStringLiteral("a"), QString(), QStringLiteral("1.50"), QStringLiteral("1E3")}) {
            const std::vector<char> reading = SamplingStatistics::CellsReading(column, rows, text, same);
            ASSERT_EQ(reading.size(), static_cast<std::size_t>(rows) + 1);
            for (int row = 1; row <= rows; ++row) {
                const QString cell = row <= static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(row - 1)] : QString();
                EXPECT_EQ(reading[static_cast<std::size_t>(row)] != 0, same(cell, text)) << row << ' ' << text.toStdString();
            }
        }
}

// The samples' statistics as numbers, before any text, against R (sample-statistics.R): seven
// scripted uniforms draw samples of four that repeat every seven, from the first sample on
// in each call.
TEST(SamplingStatistics, TheNumbersOfScriptedSamplesAgreeWithR)
{
    const std::vector<double> uniforms{0.05, 0.33, 0.71, 0.9, 0.42, 0.999, 0.18};
    const std::vector<double> x{0, 1, 2, 3, 4, 10}, y{0, 2, 3, 5, 4, 11};
    const std::vector<char> a{0, 1, 0, 1, 0, 0};
    SamplingStatistics::SampleMeans means;
    SamplingStatistics::SampleLines lines;
    std::vector<double> proportions;
    {
        Platform::SequenceRandom uniform(uniforms);
        means = SamplingStatistics::SampleMeansOf(Numerics::CountedOnce(x), 4);
    }
    {
        Platform::SequenceRandom uniform(uniforms);
        lines = SamplingStatistics::SampleLinesOf(Numerics::CountedPairs{x, y, std::vector<double>(x.size(), 1.0)}, 4);
    }
    {
        Platform::SequenceRandom uniform(uniforms);
        proportions = SamplingStatistics::SampleProportions(a, SamplingStatistics::ObservationDraw({}, 5), 4);
    }
    ASSERT_EQ(means.Mean.size(), 1000u);
    ASSERT_EQ(lines.Slope.size(), 100u);
    ASSERT_EQ(proportions.size(), 1000u);
    const auto near = [](double value, const std::string& r, const std::string& what) {
        const double reference = QString::fromStdString(r).toDouble();
        EXPECT_NEAR(value, reference, 1e-12 * std::max(1.0, std::abs(reference))) << what;
    };
    int checked = 0;
    for (const auto& line : FixtureLines("sample-statistics.txt")) {
        const std::size_t k = std::stoul(line.at(1));
        const std::string what = line[0] + " " + line[1];
        // Every seventh sample is the same as this one.
        for (std::size_t sample = k; sample < 100; sample += 7) {
            if (line[0] == "mean") {
                near(means.Mean[sample], line.at(2), what + " mean");
                near(means.Sd[sample], line.at(3), what + " sd");
                near(means.Z[sample], line.at(4), what + " z");
                near(means.T[sample], line.at(5), what + " t");
            } else if (line[0] == "line") {
                near(lines.Intercept[sample], line.at(2), what + " intercept");
                near(lines.Slope[sample], line.at(3), what + " slope");
            } else {
                near(proportions[sample], line.at(2), what);
            }
        }
        ++checked;
    }
    EXPECT_EQ(checked, 21);
}

// The sheet takes the keyboard as it opens: Escape, pressed where the focus is, cancels it
// and gives the frame back; Return, likewise, generates.
TEST_F(SamplingVariabilityTest, EscapeWhereTheFocusIsCancelsTheSheet)
{
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        OpenOn(Data);
        QCoreApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << key;
        ASSERT_EQ(focus->window(), sheet.data()) << key;
        QTest::keyClick(focus, key);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(sheet.isNull()) << key;
        // Escape leaves the data in front; Return opens the means of X.
        EXPECT_EQ(Front() != source, key == Qt::Key_Return) << key;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << key;
    }
}

// A table given as counts, its first row counted, and the same table with each row repeated
// its count times in place (the counts column left out).
const QString kCountedSample =
    QStringLiteral("X\tY\tG\tn\n1\t2\ta\t3\n2\t3\tb\t0\n3\t5\ta\t40\n4\t4\tb\t1\n10\t11\tc\t6\n2.5\t7\tb\t2\n");

QString ExpandedSample()
{
    const QStringList lines = kCountedSample.split('\n', Qt::SkipEmptyParts);
    QString text = lines[0].section('\t', 0, -2) + '\n';
    for (qsizetype i = 1; i < lines.size(); ++i)
        text += (lines[i].section('\t', 0, -2) + '\n').repeated(lines[i].section('\t', -1).toInt());
    return text;
}

// Under the same uniform numbers each shape of the generated data window holds, cell for cell,
// what it holds on the expanded table: the draws are of observations, a row counted 0 never.
TEST_F(SamplingVariabilityTest, CountsDrawTheExpandedTablesObservations)
{
    const std::vector<double> uniforms{0.0, 0.13, 0.5, 0.77, 0.9999999999999999, 0.31, 0.62, 0.05, 0.93};
    const struct {
        int Response, Predictor;
    } shapes[] = {{0, 0}, {1, 1}, {2, 0}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.Response);
        std::vector<std::vector<std::string>> generated;
        for (const bool counted : {false, true}) {
            OpenOn(counted ? kCountedSample : ExpandedSample(), counted ? 4 : 0);
            EXPECT_EQ(sheet->CountsSaid(), counted ? SamplingStatistics::DrawnFromCountsSentence() : QString());
            Platform::SequenceRandom uniform(uniforms);
            DataWindow* table = Generate(shape.Response, shape.Predictor, "9");
            ASSERT_NE(table, nullptr);
            std::vector<std::string> rows;
            for (int row = 0; row < table->Model().Sheet()->RowCount(); ++row) rows.push_back(Row(*table, row));
            generated.push_back(rows);
        }
        ASSERT_EQ(generated[1].size(), generated[0].size());
        EXPECT_EQ(generated[1], generated[0]);
    }
}

TEST(ObservationDraw, DrawsRowsInProportionToTheirCounts)
{
    // u runs over the 10 observations of counts 2, 0, 7, 1: each observation's uniform k / 10
    // lands in the row holding it; every count 1 is the plain draw.
    const SamplingStatistics::ObservationDraw draw({0, 2, 0, 7, 1}, 4);
    EXPECT_EQ(draw.Observations(), 10);
    std::vector<double> uniforms;
    for (int k = 0; k < 10; ++k) uniforms.push_back(k / 10.0 + 0.05);
    uniforms.push_back(0.9999999999999999);
    Platform::SequenceRandom uniform(uniforms);
    std::vector<int> rows;
    for (std::size_t i = 0; i < uniforms.size(); ++i) rows.push_back(draw.Next());
    EXPECT_EQ(rows, (std::vector<int>{1, 1, 3, 3, 3, 3, 3, 3, 3, 4, 4}));
    const SamplingStatistics::ObservationDraw once({}, 4);
    uniform.Next = 0;
    rows.clear();
    for (std::size_t i = 0; i < uniforms.size(); ++i) rows.push_back(once.Next());
    EXPECT_EQ(rows, (std::vector<int>{1, 1, 2, 2, 2, 3, 3, 4, 4, 4, 4}));
}

} // namespace
} // namespace DemosTest

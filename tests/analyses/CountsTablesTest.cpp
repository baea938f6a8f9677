// The tables taken with the data set's counts: Two-Way Tables and Categorical, each page's
// Copy equal to that of the same window on the table with every row repeated its count
// times; R's Titanic, UCBAdmissions and HairEyeColor as data frames (one row a combination,
// Freq its count): the tables, expected counts, chi-square and odds ratios equal R's; and a
// window that does not take the counts says so.
#include "analyses/CategoricalWindow.h"
#include "analyses/ChiSquareWindow.h"
#include "analyses/LogisticFit.h"
#include "analyses/ModelTermList.h"
#include "analyses/RatioReport.h"
#include "analyses/TwoByTwo.h"
#include "analyses/TwoWayChiSquare.h"
#include "model/DataModel.h"
#include "model/ModelClass.h"
#include "model/ModelFactors.h"
#include "numerics/Arrays.h"
#include "numerics/Matrix.h"
#include "model/SheetModel.h"
#include "model/TwoWayTable.h"

#include "CategoricalWindowAccess.h"
#include "ChiSquareWindowAccess.h"
#include "DataFixtures.h"
#include "FrozenValues.h"
#include "app/AppHarness.h"
#include "common/BesideWait.h"

#include <QClipboard>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A table whose last column is the counts, as text.
struct CountTable {
    const char* Name;
    QString Text;
};

// Three tables made here, each with rows counted 0 and a large count: a two-by-two table
// (its large count beside the window once expanded), a three-by-four one with a level
// counted on one row only, and a four-by-two one of a repeated combination.
std::vector<CountTable> CountTables()
{
    return {
        {"two by two",
         QStringLiteral("Exposed\tIll\tn\nyes\tyes\t12\nyes\tyes\t0\nyes\tno\t60000\nno\tyes\t7\nno\tno\t0\nno\tno\t45\n")},
        {"three by four",
         QStringLiteral("Grade\tRegion\tn\nA\tN\t5\nA\tS\t0\nA\tE\t3\nA\tW\t9\nB\tN\t1200\nB\tS\t4\nB\tE\t0\nB\tW\t2\n"
                        "C\tN\t0\nC\tS\t6\nC\tE\t11\nC\tW\t1\n")},
        {"four by two, a combination repeated",
         QStringLiteral("Hair\tSex\tn\nBlack\tMale\t32\nBrown\tMale\t53\nRed\tMale\t10\nBlond\tMale\t0\nBlack\tFemale\t36\n"
                        "Brown\tFemale\t66\nRed\tFemale\t16\nBlond\tFemale\t64\nBrown\tMale\t20000\n")},
    };
}

// The table with each row repeated its count times and the counts column left out.
QString Expanded(const QString& text)
{
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    QString expanded = lines[0].section(u'\t', 0, -2) + u'\n';
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString row = lines[i].section(u'\t', 0, -2) + u'\n';
        expanded += row.repeated(lines[i].section(u'\t', -1).toInt());
    }
    return expanded;
}

class CountsTablesTest : public AppHarness {
protected:
    void TearDown() override { data.reset(); }
    // The table shown as the front data window (the one before closed), its column headed
    // counts named the counts.
    void Show(const QString& text, const QString& counts = {})
    {
        data.reset();
        data = ShowData(AnalysesTest::DataFromText(text));
        if (counts.isEmpty()) return;
        const SheetModel& sheet = data->Doc().Sheet();
        int column = 0;
        for (int c = 0; c < sheet.ColumnCount(); ++c)
            if (sheet.Heading(c) == counts) column = c + 1;
        ASSERT_EQ(data->ChooseCounts(column), QString());
        ASSERT_TRUE(data->Doc().Model().Counted());
    }
    QString Copied(ChildWindow& window)
    {
        EXPECT_TRUE(BesideWait::AllShown());
        QGuiApplication::clipboard()->clear();
        EXPECT_TRUE(window.MenuAction(Command::EditCopy));
        return QGuiApplication::clipboard()->text();
    }
    // Each page's Copy of the two-way tables window on the front data, its first variable
    // by its second.
    std::vector<QString> TwoWayCopies()
    {
        WindowHandle<ChiSquareWindow> window;
        window = OpenThrough<ChiSquareWindow>("AnalyseChiSquare");
        EXPECT_NE(window.get(), nullptr);
        if (!window) return {};
        EXPECT_EQ(window->CountsSaid(), QString()) << "it takes the counts";
        std::vector<QString> copies;
        for (int page = 0; page < 3; ++page) {
            ChiSquareWindow::Access{*window}.MethodPanel()->setCurrentIndex(page);
            copies.push_back(Copied(*window));
        }
        window.reset();
        return copies;
    }
    // Each page's Copy of the categorical window on the front data's first variable.
    std::vector<QString> CategoricalCopies()
    {
        WindowHandle<CategoricalWindow> window;
        window = OpenThrough<CategoricalWindow>("AnalyseCategorical");
        EXPECT_NE(window.get(), nullptr);
        if (!window) return {};
        EXPECT_EQ(window->CountsSaid(), QString()) << "it takes the counts";
        std::vector<QString> copies;
        for (int page = 0; page < 2; ++page) {
            CategoricalWindow::Access{*window}.MethodPanel()->setCurrentIndex(page);
            copies.push_back(Copied(*window));
        }
        window.reset();
        return copies;
    }

    WindowHandle<DataWindow> data;
};

double CountsReference(const std::string& key) { return AnalysesTest::Frozen("counts/counts-reference.txt", key); }

void ExpectNear(double got, double expected, const std::string& what, double relative = 1e-12)
{
    EXPECT_LE(std::abs(got - expected), relative * std::abs(expected)) << what << ": " << got << " against R's " << expected;
}

// The logistic fit of the response's second level on the indicators of the variables named,
// as the window fits it: a row counted 0 is no case, and each case counts as its row's count.
struct CountedFit {
    Logistic::FitReport Report;
    int Term = 0; // the design row of the indicator of the variable named two, 0 for none
};

CountedFit FitCounted(const DataModel& data, const QString& response, const QStringList& variables, const QString& two = {})
{
    CountedFit fit;
    ModelTermList terms;
    terms.Build(data, data.VariableID(response));
    std::vector<FactorTerm> chosen{{0, {}}};
    std::vector<QString> names{QStringLiteral("Constant")};
    for (int r = 0; r < terms.Count(); ++r)
        for (const QString& variable : variables)
            if (terms.Row(r).Text.startsWith(variable + u':')) {
                chosen.push_back(terms.Term(r));
                names.push_back(terms.Row(r).Text);
                if (variable == two) fit.Term = static_cast<int>(chosen.size());
            }
    const int g = data.CategoricalID(response);
    const auto count = [&](int j) { return data.CountOf(j); };
    const ModelTerms::Design design = ModelTerms::DesignMatrix(*ModelTerms::FromFactors(data, chosen), data,
                                                               [&](int j) { return count(j) > 0; });
    EXPECT_TRUE(design);
    if (!design) return fit;
    std::vector<double> y{0.0}, counts{0.0};
    for (int i = 1; i <= design->Columns; ++i) {
        const int j = design.Cases[Arrays::At(i)];
        y.push_back(data.Code()[Arrays::At(g)][Arrays::At(j)] == 2 ? 1.0 : 0.0);
        counts.push_back(count(j));
    }
    Numerics::LogisticControl control;
    if (data.Counted()) control.Counts = &counts;
    Logistic::FitKey key{g, 2, {design.Cases.begin() + 1, design.Cases.end()}, {}};
    fit.Report = Logistic::Fit(*design, y, names, true, std::nullopt, key, control);
    return fit;
}

} // namespace

TEST_F(CountsTablesTest, EachPageEqualsThatOfTheExpandedTable)
{
    for (const CountTable& table : CountTables()) {
        SCOPED_TRACE(table.Name);
        Show(Expanded(table.Text));
        const std::vector<QString> twoWay = TwoWayCopies();
        const std::vector<QString> categorical = CategoricalCopies();
        Show(table.Text, QStringLiteral("n"));
        EXPECT_EQ(TwoWayCopies(), twoWay);
        EXPECT_EQ(CategoricalCopies(), categorical);
        ASSERT_FALSE(twoWay.empty());
        EXPECT_TRUE(twoWay[0].startsWith(QStringLiteral("Expected\t"))) << twoWay[0].toStdString();
    }
}

// Each pair of R's tables: every count and expected count by its labels, the statistic, its
// degrees of freedom and P; for two-by-two tables every odds ratio and the error of its log.
TEST_F(CountsTablesTest, RsTablesGivenAsCountsAgreeWithR)
{
    struct Pair {
        const char* Table;
        const char* File;
        const char* Title; // what the data window's title adds
        const char* Response;
        const char* Group;
    };
    const char* titanic = "counts/titanic.txt";
    const char* ucb = "counts/ucb-admissions.txt";
    const char* hairEye = "counts/hair-eye-colour.txt";
    const char* titanicTitle = " \u2014 32 rows, 2,201 counted";
    const char* ucbTitle = " \u2014 24 rows, 4,526 counted";
    const char* hairEyeTitle = " \u2014 32 rows, 592 counted";
    const Pair pairs[] = {
        {"titanic", titanic, titanicTitle, "Survived", "Class"}, {"titanic", titanic, titanicTitle, "Survived", "Sex"},
        {"titanic", titanic, titanicTitle, "Survived", "Age"},   {"ucb", ucb, ucbTitle, "Admit", "Gender"},
        {"ucb", ucb, ucbTitle, "Admit", "Dept"},                 {"haireye", hairEye, hairEyeTitle, "Hair", "Eye"},
        {"haireye", hairEye, hairEyeTitle, "Eye", "Sex"},
    };
    for (const Pair& pair : pairs) {
        const std::string key = std::string(pair.Table) + '.' + pair.Response + '.' + pair.Group;
        SCOPED_TRACE(key);
        Show(AnalysesTest::FixtureText(pair.File), QStringLiteral("Freq"));
        EXPECT_EQ(data->Doc().CountedTotal(), CountsReference(std::string(pair.Table) + ".counted"));
        EXPECT_EQ(data->CountsTitle(), QString::fromUtf8(pair.Title));
        const DataModel& model = data->Doc().Model();
        const int response = model.CategoricalID(QString::fromLatin1(pair.Response));
        const int group = model.CategoricalID(QString::fromLatin1(pair.Group));
        const TwoWay::Independence test = TwoWay::IndependenceTest(model, response, group);
        ASSERT_FALSE(test.Rows->empty());
        for (const int r : *test.Rows)
            for (const int c : *test.Columns) {
                const std::string cell = test.Cross->Row[static_cast<std::size_t>(r)].toStdString() + '.' +
                                         test.Cross->Column[static_cast<std::size_t>(c)].toStdString();
                EXPECT_EQ(test.Cross->Counts->Cell(r, c), CountsReference(key + ".count." + cell)) << cell;
                ExpectNear(test.Expected(r, c), CountsReference(key + ".expected." + cell), "expected " + cell);
            }
        ExpectNear(test.Statistic, CountsReference(key + ".statistic"), "statistic");
        EXPECT_EQ(test.Df, CountsReference(key + ".df"));
        ExpectNear(test.P, CountsReference(key + ".p"), "P");

        const auto table = TwoWay::TwoByTwoTable(model, response, group);
        if (test.Rows->size() != 2 || test.Columns->size() != 2) continue;
        ASSERT_TRUE(table);
        // TwoByTwo's rows are the group, its columns the response.
        for (const int event : {1, 2})
            for (const int numerator : {1, 2}) {
                TwoWay::RatioChoice choice;
                choice.Event = event;
                choice.Numerator = numerator;
                const QString& r = event == 1 ? table->Response1 : table->Response2;
                const QString& g1 = numerator == 1 ? table->Group1 : table->Group2;
                const QString& g2 = numerator == 1 ? table->Group2 : table->Group1;
                const TwoWay::RatioEstimate odds = TwoWay::Estimated(*table, choice);
                const std::string name = (r + u'.' + g1 + u'.' + g2).toStdString();
                ExpectNear(odds.Value, CountsReference(key + ".or." + name), "odds ratio " + name);
                ExpectNear(odds.Error, CountsReference(key + ".lnorse"), "the error of its log");
            }
    }
}

// A window that takes the counts its own way says how (Large Numbers draws observations);
// counts made bad by an edit stand aside and every window says why, the two-way tables
// counting each row once meanwhile.
TEST_F(CountsTablesTest, AWindowSaysHowItTakesTheCountsAndBadCountsStandAside)
{
    Show(CountTables()[1].Text, QStringLiteral("n"));
    WindowHandle<ChildWindow> other;
    other = OpenThrough<ChildWindow>("LearnLargeNumbers");
    ASSERT_NE(other.get(), nullptr);
    const QString once =
        QStringLiteral("Each draw is one of the observations the counts stand for: a row is drawn in proportion to its count.");
    EXPECT_EQ(other->CountsSaid(), once);
    // Its Copy is a picture, which no text stands in front of.
    EXPECT_FALSE(Copied(*other).startsWith(once));
    WindowHandle<ChiSquareWindow> twoWay;
    twoWay = OpenThrough<ChiSquareWindow>("AnalyseChiSquare");
    ASSERT_NE(twoWay.get(), nullptr);
    EXPECT_EQ(twoWay->CountsSaid(), QString());

    // Row 5's count made 2.5.
    data->SetColumnCells(2, {"5", "0", "3", "9", "2.5", "4", "0", "2", "0", "6", "11", "1"});
    EXPECT_TRUE(BesideWait::AllShown());
    const QString aside = QStringLiteral("Counts must be whole numbers of 0 or more: row 5 holds 2.5. Each row counts once here "
                                         "until the counts are mended.");
    EXPECT_EQ(other->CountsSaid(), aside);
    EXPECT_EQ(twoWay->CountsSaid(), aside);
    EXPECT_FALSE(data->Doc().Model().Counted());
    EXPECT_EQ(messages.Sentences.back(), "Counts must be whole numbers of 0 or more: row 5 holds 2.5. Until they are mended, or the "
                                         "change undone, each row counts once.");
    data->Undo();
    EXPECT_TRUE(BesideWait::AllShown());
    EXPECT_TRUE(data->Doc().Model().Counted());
    EXPECT_EQ(twoWay->CountsSaid(), QString());
    EXPECT_EQ(other->CountsSaid(), once);
    twoWay.reset();
    other.reset();
}

// The logistic fit with the counts as weights: its log-likelihood, that of the constant model,
// and a two-level predictor's estimate and standard error equal glm(..., weights = Freq)'s
// (the estimate's sign follows the reference level); its report and Wald table equal those
// of the fit to the table with each row repeated its count times.
TEST_F(CountsTablesTest, LogisticFitsWithTheCountsAgreeWithRAndTheExpandedTable)
{
    struct Case {
        const char* Table;
        const char* File;
        const char* Response;
        QStringList Variables;
        const char* Two;    // a predictor of two levels
        const char* RTerm;  // its name in R's fit
    };
    const Case cases[] = {
        {"titanic", "counts/titanic.txt", "Survived", {"Class", "Sex", "Age"}, "Sex", "SexFemale"},
        {"ucb", "counts/ucb-admissions.txt", "Admit", {"Gender", "Dept"}, "Gender", "GenderFemale"},
        {"haireye", "counts/hair-eye-colour.txt", "Sex", {"Hair", "Eye"}, "", ""},
    };
    for (const Case& c : cases) {
        const std::string key = std::string(c.Table) + ".fit.";
        SCOPED_TRACE(key);
        const QString text = AnalysesTest::FixtureText(c.File);
        Show(text, QStringLiteral("Freq"));
        const DataModel& model = data->Doc().Model();
        const QString response = QString::fromLatin1(c.Response);
        const CountedFit fit = FitCounted(model, response, c.Variables, QString::fromLatin1(c.Two));
        ASSERT_EQ(fit.Report.Result, Logistic::Outcome::Fitted) << fit.Report.Text.toStdString();
        // The response's second level is the success in both, as glm takes a factor's; the
        // log-likelihood is the same whichever level is.
        ExpectNear(fit.Report.LogLikelihood, CountsReference(key + "loglik"), "log L");
        ExpectNear(FitCounted(model, response, {}).Report.LogLikelihood, CountsReference(key + "loglik0"), "log L of the constant");
        if (fit.Term > 0) {
            const std::string term = key + c.RTerm;
            ExpectNear(std::abs(fit.Report.Solution.Estimate.Element[Arrays::At(fit.Term)]), std::abs(CountsReference(term + ".estimate")),
                       "estimate", 1e-9);
            // The fit ends once no estimate moves by 1e-6 of itself: its standard errors, taken at
            // the weights of its estimates, stand within 1e-7 of R's.
            ExpectNear(std::sqrt(fit.Report.Solution.Covariance.Cell(fit.Term, fit.Term)), CountsReference(term + ".se"), "SE", 1e-7);
        }

        Show(Expanded(text));
        const CountedFit expanded = FitCounted(data->Doc().Model(), response, c.Variables);
        EXPECT_EQ(fit.Report.Text, expanded.Report.Text);
        ASSERT_EQ(fit.Report.Wald.RowCount(), expanded.Report.Wald.RowCount());
        for (int row = 0; row < fit.Report.Wald.RowCount(); ++row)
            for (int column = 0; column < 5; ++column)
                EXPECT_EQ(fit.Report.Wald.Text(row, column), expanded.Report.Wald.Text(row, column)) << row << ' ' << column;
    }
}

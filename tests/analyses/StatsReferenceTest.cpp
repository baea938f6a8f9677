// The statistics window's tables on R's data sets against texts frozen from
// R (tests/fixtures/analyses/make-stats-reference.R): each of R's values, written by the
// display rules stated in display-rules.R beside it, must read exactly as the window's cell.
#include "common/DataWindowAccess.h"

#include "StatsWindowHarness.h"

#include <QFile>

#include <map>

using AnalysesTest::StatsWindowTest;

namespace {

// Compares the statistics window cell by cell with frozen texts. ReadReference groups the file's
// lines by case name, and each entry of settings names one case and says how to set the window for
// it. OpenAs applies that setting, after which the parameterized test looks up each frozen cell by
// its row and column labels and compares the text exactly. Since a lookup by label ignores
// position, two separate tests at the end check the order of rows and columns.
struct Frozen {
    QString Column;
    QString Row;
    QString Kind;  // of row, which fixes the display rule
    QString Value; // R's, at full precision
    QString Text;  // as the window must show it
};

std::map<QString, std::vector<Frozen>> ReadReference()
{
    std::map<QString, std::vector<Frozen>> cases;
    QFile file(AnalysesTest::FixturePath("stats-reference.txt"));
    // An unreadable file gives an empty map, so each case then fails at its own lookup in the
    // test.
    if (!file.open(QIODevice::ReadOnly)) return cases;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split(u'\t');
        // A line is the case name followed by the five members of Frozen in order; lines with
        // another number of fields are dropped. Splitting keeps empty fields, so a table without
        // column labels still has six.
        if (f.size() == 6) cases[f[0]].push_back({f[1], f[2], f[3], f[4], f[5]});
    }
    return cases;
}

// How the window is set for one frozen table.
struct Setting {
    // Must equal the first field of the case's lines in the reference file; it also becomes the
    // test's name.
    const char* Case;
    const char* File;
    const char* Variable;
    // "None" stands for no second variable.
    const char* By;
    // In the categorical cases below, 0 goes with counts, 1 with proportions and 2 with odds.
    int Show;        // item of the Show popup
    // 0 takes proportions of the total, 1 within the variable and 2 within the By variable, as the
    // case names show.
    int Within;      // item of the proportions popup
    // For two continuous variables: 0 covariance, 1 Pearson, 2 Spearman, 3 repeatability.
    int Method;      // item of the method popup
    const char* AsCategorical;   // a variable switched to categorical, or ""
    const char* NotContinuous;   // a variable switched off as continuous, or ""
};

// Only cases listed here are tested; lines in the reference file under another name are ignored.
// Names must stay distinct once their punctuation has become underscores, since GoogleTest rejects
// duplicates.
const Setting settings[] = {
    {"iris-SepalLength", "iris.txt", "Sepal.Length", "None", 0, 0, 1, "", ""},
    {"iris-SepalLength-Species", "iris.txt", "Sepal.Length", "Species", 0, 0, 1, "", ""},
    {"mtcars-mpg-cyl", "mtcars.txt", "mpg", "cyl", 0, 0, 1, "", "cyl"},
    {"mtcars-qsec", "mtcars.txt", "qsec", "None", 0, 0, 1, "", ""},
    {"conc-exponents", "conc-exponents.txt", "conc", "None", 0, 0, 1, "", ""},
    {"iris-SepalLength-PetalLength-Covariance", "iris.txt", "Sepal.Length", "Petal.Length", 0, 0, 0, "", ""},
    {"iris-SepalLength-PetalLength-Pearson", "iris.txt", "Sepal.Length", "Petal.Length", 0, 0, 1, "", ""},
    {"iris-SepalLength-PetalLength-Spearman", "iris.txt", "Sepal.Length", "Petal.Length", 0, 0, 2, "", ""},
    {"iris-SepalLength-PetalLength-Repeatability", "iris.txt", "Sepal.Length", "Petal.Length", 0, 0, 3, "", ""},
    {"mtcars-mpg-wt-Covariance", "mtcars.txt", "mpg", "wt", 0, 0, 0, "", ""},
    {"mtcars-mpg-wt-Pearson", "mtcars.txt", "mpg", "wt", 0, 0, 1, "", ""},
    {"mtcars-mpg-wt-Spearman", "mtcars.txt", "mpg", "wt", 0, 0, 2, "", ""},
    {"mtcars-mpg-wt-Repeatability", "mtcars.txt", "mpg", "wt", 0, 0, 3, "", ""},
    // Spearman on data with many ties.
    {"airquality-Ozone-Temp-Spearman", "airquality.txt", "Ozone", "Temp", 0, 0, 2, "", ""},
    {"faithful-eruptions-waiting-Spearman", "faithful.txt", "eruptions", "waiting", 0, 0, 2, "", ""},
    {"many-ties-u-v-Spearman", "many-ties.txt", "u", "v", 0, 0, 2, "", ""},
    {"mtcars-gear-Count", "mtcars.txt", "gear", "None", 0, 0, 1, "gear", ""},
    {"mtcars-gear-Proportion", "mtcars.txt", "gear", "None", 1, 0, 1, "gear", ""},
    {"mtcars-gear-Odds", "mtcars.txt", "gear", "None", 2, 0, 1, "gear", ""},
    {"mtcars-gear-am-Count", "mtcars.txt", "gear", "am", 0, 0, 1, "gear", "am"},
    {"mtcars-gear-am-Proportion-Total", "mtcars.txt", "gear", "am", 1, 0, 1, "gear", "am"},
    {"mtcars-gear-am-Proportion-Variable", "mtcars.txt", "gear", "am", 1, 1, 1, "gear", "am"},
    {"mtcars-gear-am-Proportion-By", "mtcars.txt", "gear", "am", 1, 2, 1, "gear", "am"},
    {"mtcars-gear-am-Odds-Variable", "mtcars.txt", "gear", "am", 2, 1, 1, "gear", "am"},
    {"iris-Species-SepalLength-Count", "iris.txt", "Species", "Sepal.Length", 0, 0, 1, "", ""},
    {"iris-Species-SepalLength-Proportion-Total", "iris.txt", "Species", "Sepal.Length", 1, 0, 1, "", ""},
    {"iris-Species-SepalLength-Proportion-Variable", "iris.txt", "Species", "Sepal.Length", 1, 1, 1, "", ""},
    {"iris-Species-SepalLength-Proportion-By", "iris.txt", "Species", "Sepal.Length", 1, 2, 1, "", ""},
    {"iris-Species-SepalLength-Odds-Variable", "iris.txt", "Species", "Sepal.Length", 2, 1, 1, "", ""},
};

class StatsReference : public StatsWindowTest, public ::testing::WithParamInterface<Setting> {
protected:
    void OpenAs(const Setting& s)
    {
        // The types are changed while the data window is still held here, because Open takes it
        // over and the local handle is not used after that.
        auto window = AnalysesTest::DataFromFixture(s.File);
        // Edit > Types: treated as categorical, and so no longer as continuous.
        for (const char* name : {s.AsCategorical, s.NotContinuous})
            if (*name) DataWindow::Access{*window}.TreatColumnAs(window->Model().VariableID(name), true);
        Open(std::move(window));
        Choose(W().VariableMenu(), s.Variable);
        Choose(W().GroupMenu(), s.By);
        // The three popups are set for each case, even where the table does not depend on them,
        // such as the method for a table of counts.
        W().ShowMenu()->setCurrentIndex(s.Show);
        W().ProportionsMenu()->setCurrentIndex(s.Within);
        W().MethodMenu()->setCurrentIndex(s.Method);
    }

    // The list box column of a frozen column label: 1 for a table without column labels.
    int ColumnOf(const QString& label) const
    {
        // Row 0 of the list box holds the column labels and column 0 the row labels, so values
        // start at 1 and both searches do too.
        if (label.isEmpty()) return 1;
        for (int c = 1; c < W().StatsBox()->columnCount(); ++c)
            if (Cell(0, c) == label) return c;
        // No cell has this index, so the test's check for at least 1 reports the label that was
        // not found.
        return -1;
    }
    int RowOf(const QString& label) const
    {
        for (int r = 1; r < W().StatsBox()->rowCount(); ++r)
            if (Cell(r, 0) == label) return r;
        return -1;
    }
};

} // namespace

TEST_P(StatsReference, CellsAgreeWithRToThePrintedDigits)
{
    // Static, so the file is read once and shared by the cases run in the same process.
    static const std::map<QString, std::vector<Frozen>> reference = ReadReference();
    const Setting& s = GetParam();
    const auto found = reference.find(QString::fromLatin1(s.Case));
    ASSERT_NE(found, reference.end()) << s.Case;
    // Guards against a case whose lines were mostly dropped in reading, which would otherwise pass
    // with hardly a cell compared.
    ASSERT_GE(found->second.size(), 2u) << s.Case;
    OpenAs(s);
    for (const Frozen& cell : found->second) {
        const int r = RowOf(cell.Row);
        const int c = ColumnOf(cell.Column);
        // These stop the test, so that Cell is not asked for row or column -1.
        ASSERT_GE(r, 1) << cell.Row.toStdString();
        ASSERT_GE(c, 1) << cell.Column.toStdString();
        EXPECT_EQ(Cell(r, c), cell.Text) << s.Case << " row " << cell.Row.toStdString() << " column "
                                         << cell.Column.toStdString() << " (" << cell.Kind.toStdString() << " "
                                         << cell.Value.toStdString() << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(IrisAndMtcars, StatsReference, ::testing::ValuesIn(settings),
                         [](const ::testing::TestParamInfo<Setting>& info) {
                             std::string name = info.param.Case;
                             // GoogleTest allows only letters, digits and underscores here:
                             // "iris-SepalLength-Species" becomes "iris_SepalLength_Species". The
                             // cast is needed because isalnum is undefined for negative char
                             // values.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// The orders of rows and columns, which the frozen cells do not fix.
TEST_F(StatsWindowTest, ColumnsAndRowsComeInTheirOrders)
{
    Open(AnalysesTest::DataFromFixture("iris.txt"));
    Choose(W().GroupMenu(), "Species");
    // Largest mean first.
    EXPECT_EQ(ColumnLabels(), (std::vector<std::string>{"virginica", "versicolor", "setosa"}));
    EXPECT_EQ(RowLabels(), (std::vector<std::string>{"n", "Mean", "St Dev", "St Error", "Median", "Q1", "Q3", "IQR",
                                                     "Min", "Max", "Range", "SSQ", "Skewness", "Kurtosis", "2.5%",
                                                     "97.5%", "GM"}));
    // The label column and the three species share the width equally, 100 / 4 = 25 percent each.
    EXPECT_EQ(W().StatsBox()->ColumnWidths(), "25%,25%,25%,25%");
    // Column labels are bold and row labels are not.
    EXPECT_TRUE(W().StatsBox()->CellBold(0, 1));
    EXPECT_FALSE(W().StatsBox()->CellBold(1, 0));

    Choose(W().VariableMenu(), "Species");
    // Quartile groups in their own order; three equal counts in the level order.
    Choose(W().GroupMenu(), "Sepal.Length");
    EXPECT_EQ(ColumnLabels(), (std::vector<std::string>{"Qtr1", "Qtr2", "Qtr3", "Qtr4"}));
    // Level names count from index 1, so the three species are levels[1] to levels[3].
    const std::vector<QString>& levels = data->Model().Group()[static_cast<std::size_t>(data->Model().CategoricalID("Species"))].Name;
    EXPECT_EQ(RowLabels(), (std::vector<std::string>{levels[1].toStdString(), levels[2].toStdString(), levels[3].toStdString()}));
    // With a categorical variable the widths are fixed: 120 for the labels and 80 for each
    // quartile group.
    EXPECT_EQ(W().StatsBox()->ColumnWidths(), "120,80,80,80,80");
}

TEST_F(StatsWindowTest, NumericByVariableOrdersColumnsByTheNumberTheyRead)
{
    auto window = AnalysesTest::DataFromFixture("mtcars.txt");
    // These columns hold numbers, so they must be made categorical before the window opens for
    // their values to serve as groups.
    for (const char* name : {"cyl", "gear", "am"}) DataWindow::Access{*window}.TreatColumnAs(window->Model().VariableID(name), true);
    Open(std::move(window));
    Choose(W().GroupMenu(), "cyl");
    // With a continuous variable the numeric groups run from the largest number down.
    EXPECT_EQ(ColumnLabels(), (std::vector<std::string>{"8", "6", "4"}));
    Choose(W().VariableMenu(), "gear");
    Choose(W().GroupMenu(), "None");
    EXPECT_EQ(RowLabels(), (std::vector<std::string>{"3", "4", "5"}));
    Choose(W().GroupMenu(), "am");
    EXPECT_EQ(RowLabels(), (std::vector<std::string>{"3", "4", "5"}));
    // In a table of counts the numeric columns run upwards instead, as the rows do.
    EXPECT_EQ(ColumnLabels(), (std::vector<std::string>{"0", "1"}));
}

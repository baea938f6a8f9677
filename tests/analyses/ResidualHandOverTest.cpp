// Edit > Residuals of the continuous variable, compare groups and two-way ANOVA windows:
// what each hands to the residuals dialog (one mean, level means, cell means), checked on
// the worked cases and against R on warpbreaks, and the column the dialog then writes.
#include "analyses/CompareGroupsWindow.h"
#include "analyses/ContinuousWindow.h"
#include "analyses/TwoWayAnovaWindow.h"
#include "common/CutWindowAccess.h"
#include "data/CutWindow.h"
#include "model/SheetModel.h"
#include "edit/ResidualsWindow.h"
#include "edit/ResidualsWindowAccess.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"

#include "CompareGroupsWindowAccess.h"
#include "ContinuousWindowAccess.h"
#include "DataFixtures.h"
#include "TwoWayAnovaWindowAccess.h"
#include "app/AppHarness.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using Arrays::At;

// Opens an analysis window on typed or fixture data, sends Edit > Residuals and reads the fits,
// residuals, presence flags and residual deviation back from the dialog. Show must come first,
// because SliceTo works on the data window it opens; a slice narrows the rows that the means are
// taken from. The dialog's arrays count from index 1, so Tail drops the filler at index 0 and
// Values adds one. Three tests use small tables whose means can be worked by hand, and the last
// runs one shared check for three models on warpbreaks.
class ResidualHandOverTest : public AppHarness {
protected:
    void TearDown() override { data.reset(); }

    void Show(const QString& text) { data = ShowData(AnalysesTest::DataFromText(text)); }
    // Keeps only the rows whose value of the slice's first variable is ticked.
    void SliceTo(const QString& variable, const QString& kept)
    {
        // The newest slice is taken from the end of the list. Its variable must be chosen before
        // the loop, as the rows ticked there are the values of that variable.
        app.Dispatch(QStringLiteral("EditSlice"));
        CutWindow* slice = data->Slices().back();
        ASSERT_NE(slice, nullptr);
        CutWindow::Access{*slice}.GroupMenu()->setCurrentIndex(CutWindow::Access{*slice}.GroupMenu()->findText(variable));
        // Each row is set either way, so the result does not depend on which rows started out
        // ticked.
        for (int row = 0; row < CutWindow::Access{*slice}.Values().Count(); ++row)
            CutWindow::Access{*slice}.Tick(row, CutWindow::Access{*slice}.Values().Text(row) == kept);
    }
    // Dispatches Edit > Residuals to the window in front; the dialog it opened, or null.
    ResidualsWindow* Residuals(QWidget& window)
    {
        // A window can open several dialogs in one test, and the last child found is the newest.
        // Null says something only for a window that has had no dialog yet, which is how the tests
        // use it.
        app.Dispatch(QStringLiteral("EditResiduals"));
        const auto dialogs = window.findChildren<ResidualsWindow*>();
        return dialogs.isEmpty() ? nullptr : dialogs.back();
    }
    // The array must hold at least the filler element at index 0, which is left out so that the
    // rest compares directly with a list of row values.
    static std::vector<double> Tail(const std::vector<double>& x) { return {x.begin() + 1, x.end()}; }
    static std::vector<bool> Tail(const std::vector<bool>& x) { return {x.begin() + 1, x.end()}; }
    // R's values as written, each divided by divisor, from index 1.
    static std::vector<double> Values(const QStringList& texts, double divisor)
    {
        // The braces make one element of value 0, not an empty vector. Texts 3 and 5 with divisor
        // 2 give 0, 1.5, 2.5.
        std::vector<double> values{0};
        for (const QString& text : texts) values.push_back(text.toDouble() / divisor);
        return values;
    }

    WindowHandle<DataWindow> data;
};

TEST_F(ResidualHandOverTest, ContinuousOneMeanForEveryRowAndNothingWithoutValues)
{
    // The slice keeps 1, 2, 3, 10 and the row without X, so the mean is 16 / 4 = 4. The row with X
    // = 4 lies outside it.
    Show(QStringLiteral("X\tS\n1\tin\n2\tin\n3\tin\n10\tin\n4\tout\n\tin\n"));
    SliceTo(QStringLiteral("S"), QStringLiteral("in"));
    auto* window = OpenThrough<ContinuousWindow>("AnalyseContinuous");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ContinuousWindow::Access{*window}.SingleMean(), 4);
    ResidualsWindow* dialog = Residuals(*window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    // The row outside the slice still gets a residual, 4 - 4 = 0. The last row's 0 is only a
    // filler, and the presence flags tell the two apart.
    EXPECT_EQ(Tail(ResidualsWindow::Access{*dialog}.Residuals()), (std::vector<double>{-3, -2, -1, 6, 0, 0}));
    EXPECT_EQ(Tail(ResidualsWindow::Access{*dialog}.Present()), (std::vector<bool>{true, true, true, true, true, false}));
    EXPECT_EQ(Tail(ResidualsWindow::Access{*dialog}.Fits()), (std::vector<double>{4, 4, 4, 4, 4, 0}));
    // Only the four sliced values count: 9 + 4 + 1 + 36 = 50 over 4 - 1 = 3 degrees of freedom.
    EXPECT_DOUBLE_EQ(ResidualsWindow::Access{*dialog}.ResidualStandardDeviation(), std::sqrt(50.0 / 3));
    ResidualsWindow::Access{*dialog}.CreateButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const SheetModel& sheet = *data->Model().Sheet();
    ASSERT_EQ(sheet.Heading(2), QStringLiteral("Residuals"));
    EXPECT_EQ(sheet.Cell(0, 2), QStringLiteral("-3"));
    EXPECT_EQ(sheet.Cell(3, 2), QStringLiteral("6"));
    // A true residual of 0 is written as a number, while the row without a value stays blank.
    EXPECT_EQ(sheet.Cell(4, 2), QStringLiteral("0"));
    EXPECT_EQ(sheet.Cell(5, 2), QString());

    // A run without values hands nothing over.
    Show(QStringLiteral("X\tS\n1\ta\n\tb\n"));
    SliceTo(QStringLiteral("S"), QStringLiteral("b"));
    auto* empty = OpenThrough<ContinuousWindow>("AnalyseContinuous");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(Residuals(*empty), nullptr);
}

TEST_F(ResidualHandOverTest, CompareGroupsLevelMeansAlsoOutsideTheSliceByLabel)
{
    // In the slice A has 1 and 3, mean 2, and B has only 10. The other rows are the edge cases: no
    // X, no G, level A outside the slice, and level C, which occurs only outside it.
    Show(QStringLiteral("X\tG\tS\n1\tA\tin\n3\tA\tin\n10\tB\tin\n\tA\tin\n5\t\tin\n7\tA\tout\n8\tC\tout\n"));
    SliceTo(QStringLiteral("S"), QStringLiteral("in"));
    auto* window = OpenThrough<CompareGroupsWindow>("AnalyseCompareGroups");
    ASSERT_NE(window, nullptr);
    ResidualsWindow* dialog = Residuals(*window);
    ASSERT_NE(dialog, nullptr);
    // The sixth row takes A's mean by its label, so its residual is 7 - 2 = 5. C has no mean
    // within the slice, so the last row is absent although it has a value.
    EXPECT_EQ(Tail(ResidualsWindow::Access{*dialog}.Fits()), (std::vector<double>{2, 2, 10, 0, 0, 2, 0}));
    EXPECT_EQ(Tail(ResidualsWindow::Access{*dialog}.Residuals()), (std::vector<double>{-1, 1, 0, 0, 0, 5, 0}));
    EXPECT_EQ(Tail(ResidualsWindow::Access{*dialog}.Present()), (std::vector<bool>{true, true, true, false, false, true, false}));
    // Squares 1 + 1 + 0 = 2 over 3 values less 2 levels = 1 degree of freedom; the 5 from outside
    // the slice does not enter.
    EXPECT_DOUBLE_EQ(ResidualsWindow::Access{*dialog}.ResidualStandardDeviation(), std::sqrt(2.0));
    dialog->reject();

    // One value per level: no error term, no deviation; not on the "Wilcoxon" tab.
    Show(QStringLiteral("X\tG\n1\tA\n3\tB\n"));
    auto* single = OpenThrough<CompareGroupsWindow>("AnalyseCompareGroups");
    ASSERT_NE(single, nullptr);
    // Two values less two levels leave 0 degrees of freedom, and 0 is how a missing deviation is
    // reported.
    EXPECT_EQ(CompareGroupsWindow::Access{*single}.ResidualStandardDeviation(), 0);
    CompareGroupsWindow::Access{*single}.MethodPanel()->setCurrentIndex(3);
    EXPECT_EQ(Residuals(*single), nullptr);
}

TEST_F(ResidualHandOverTest, TwoWayCellMeansAndTheDeviationOfTheCurrentTableOnly)
{
    // The four cells hold 3 and 5, 4 and 6, 7 and 9, 10 and 14, with means 4, 5, 8 and 12. Z has a
    // value only in the first row of each pair, and the last row has neither Y nor Z.
    Show(QStringLiteral("Y\tDose\tDiet\tZ\n"
                        "3\tlow\tA\t3\n5\tlow\tA\t\n4\tlow\tB\t4\n6\tlow\tB\t\n"
                        "7\thigh\tA\t7\n9\thigh\tA\t\n10\thigh\tB\t10\n14\thigh\tB\t\n\tlow\tA\t\n"));
    auto* window = OpenThrough<TwoWayAnovaWindow>("AnalyseTwoWayANOVA");
    ASSERT_NE(window, nullptr);
    ResidualsWindow* dialog = Residuals(*window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Tail(ResidualsWindow::Access{*dialog}.Fits()), (std::vector<double>{4, 4, 5, 5, 8, 8, 12, 12, 0}));
    EXPECT_EQ(Tail(ResidualsWindow::Access{*dialog}.Residuals()), (std::vector<double>{-1, 1, -1, 1, -1, 1, -2, 2, 0}));
    EXPECT_EQ(ResidualsWindow::Access{*dialog}.Present().back(), false);
    // Six squares of 1 and two of 4 make 14, over 8 values less 4 cells = 4 degrees of freedom.
    EXPECT_DOUBLE_EQ(ResidualsWindow::Access{*dialog}.ResidualStandardDeviation(), std::sqrt(3.5));
    ResidualsWindow::Access{*dialog}.CreateButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(data->Model().Sheet()->Heading(4), QStringLiteral("Residuals"));
    // Cell counts rows from 0, so this is the eighth row: 14 - 12 = 2.
    EXPECT_EQ(data->Model().Sheet()->Cell(7, 4), QStringLiteral("2"));

    // One observation per cell: residuals 0 and no error term, so no deviation from the
    // table before.
    TwoWayAnovaWindow::Access anova{*window};
    // The variable changes in the same window, so a deviation left over from Y would show up in
    // the next check.
    anova.VariableMenu()->setCurrentIndex(anova.VariableMenu()->findText(QStringLiteral("Z")));
    EXPECT_EQ(anova.ResidualStandardDeviation(), 0);
    dialog = Residuals(*window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Tail(ResidualsWindow::Access{*dialog}.Residuals()), (std::vector<double>{0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The residuals are 0 with or without a value, so the fits show which four rows took part.
    EXPECT_EQ(Tail(ResidualsWindow::Access{*dialog}.Fits()), (std::vector<double>{3, 0, 4, 0, 7, 0, 10, 0, 0}));
    EXPECT_EQ(ResidualsWindow::Access{*dialog}.ResidualStandardDeviation(), 0);
}

// Each model on warpbreaks against R's fitted values, residuals and residual deviation.
TEST_F(ResidualHandOverTest, AgreeWithROnWarpbreaks)
{
    QFile file(QStringLiteral(TAVRIN_FIXTURES "/edit/residuals-reference.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::map<QString, QStringList> reference;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        // The fields are the model's name, its residual deviation, then the fits and the residuals
        // as comma-separated lists in row order.
        const QStringList fields = line.split(u'\t');
        reference[fields[0]] = fields;
    }
    // The lookups below use operator[], which adds an empty list for an unknown name, so their
    // names must match the file's.
    ASSERT_EQ(reference.size(), 3u);
    Show(AnalysesTest::FixtureText("warpbreaks.txt"));
    auto check = [](ResidualsWindow& dialog, const QStringList& r) {
        const double sigma = r[1].toDouble();
        EXPECT_NEAR(ResidualsWindow::Access{dialog}.ResidualStandardDeviation(), sigma, 1e-13 * sigma) << r[0].toStdString();
        const QStringList fits = r[2].split(u',');
        const QStringList residuals = r[3].split(u',');
        ASSERT_EQ(UBound(ResidualsWindow::Access{dialog}.Fits()), fits.size());
        // The dialog's arrays count from 1 and the split texts from 0, hence i beside i - 1.
        for (int i = 1; i <= fits.size(); ++i) {
            EXPECT_TRUE(ResidualsWindow::Access{dialog}.Present()[At(i)]);
            EXPECT_NEAR(ResidualsWindow::Access{dialog}.Fits()[At(i)], fits[i - 1].toDouble(), 1e-12) << r[0].toStdString() << " " << i;
            EXPECT_NEAR(ResidualsWindow::Access{dialog}.Residuals()[At(i)], residuals[i - 1].toDouble(), 1e-12) << r[0].toStdString() << " " << i;
        }
        // The column each series writes: R's values to the digits a double carries, so its
        // mean and spread are R's.
        const std::pair<const char*, std::vector<double>> series[] = {
            {"Fits", Values(fits, 1)}, {"Unstandardized", Values(residuals, 1)}, {"Standardized", Values(residuals, sigma)}};
        for (const auto& [caption, expected] : series) {
            SCOPED_TRACE(r[0].toStdString() + " " + caption);
            // The series must be selected before Cells is read, because the cells follow the
            // selected type.
            QComboBox* type = ResidualsWindow::Access{dialog}.TypeMenu();
            type->setCurrentIndex(type->findText(QLatin1String(caption)));
            const std::vector<QString> cells = *dialog.Cells();
            // The cells have no filler element but the expected values do. Equal lengths keep the
            // indexing of stored below in range.
            ASSERT_EQ(cells.size() + 1, expected.size());
            std::vector<double> stored{0};
            for (const QString& cell : cells) stored.push_back(cell.toDouble());
            // Relative to the column's size: one mean's fits have no spread but rounding's.
            const double size = std::fabs(*std::max_element(expected.begin() + 1, expected.end(),
                                                             [](double a, double b) { return std::fabs(a) < std::fabs(b); }));
            for (std::size_t i = 1; i < expected.size(); ++i) EXPECT_NEAR(stored[i], expected[i], 1e-12 * size) << i;
            EXPECT_NEAR(Numerics::Mean(stored), Numerics::Mean(expected), 1e-12 * size);
            EXPECT_NEAR(Numerics::StandardDeviation(stored), Numerics::StandardDeviation(expected), 1e-12 * size);
        }
    };
    auto* continuous = OpenThrough<ContinuousWindow>("AnalyseContinuous");
    ASSERT_NE(continuous, nullptr);
    ResidualsWindow* dialog = Residuals(*continuous);
    ASSERT_NE(dialog, nullptr);
    check(*dialog, reference["mean"]);
    dialog->reject();

    auto* groups = OpenThrough<CompareGroupsWindow>("AnalyseCompareGroups");
    ASSERT_NE(groups, nullptr);
    QComboBox* groupMenu = CompareGroupsWindow::Access{*groups}.GroupMenu();
    groupMenu->setCurrentIndex(groupMenu->findText(QStringLiteral("Tension")));
    dialog = Residuals(*groups);
    ASSERT_NE(dialog, nullptr);
    check(*dialog, reference["tension"]);
    dialog->reject();

    auto* twoWay = OpenThrough<TwoWayAnovaWindow>("AnalyseTwoWayANOVA");
    ASSERT_NE(twoWay, nullptr);
    // The reference cell means hold for these two factors only, so the test stops here if the
    // window starts with others.
    ASSERT_EQ(TwoWayAnovaWindow::Access{*twoWay}.RowsMenu()->currentText(), QStringLiteral("Wool"));
    ASSERT_EQ(TwoWayAnovaWindow::Access{*twoWay}.ColumnsMenu()->currentText(), QStringLiteral("Tension"));
    dialog = Residuals(*twoWay);
    ASSERT_NE(dialog, nullptr);
    check(*dialog, reference["wool*tension"]);
}

} // namespace

// The continuous variable window through the application: its controls, what recomputes
// it, its four tabs and their copies.
#include "common/CutWindowAccess.h"
#include "data/CutWindow.h"
#include "common/DataWindowAccess.h"

#include "ContinuousWindowHarness.h"
#include "MenuItemsEnabled.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>

using AnalysesTest::ContinuousWindowTest;

namespace {

// G holds text, so the variable menu offers just Observation and Y. Y has mean 3 and variance 10 /
// 4 = 2.5.
const QString kOneToFive = QStringLiteral("Observation\tY\tG\n1\t1\ta\n2\t2\ta\n3\t3\tb\n4\t4\tb\n5\t5\tb\n");

// The standard error is sqrt(2.5 / 5) = 0.707, so t = 3 / 0.707 = 4.24.
const QString kT = QStringLiteral("Y = 3.000\nSt Error = 0.707\ndf = 4\n95% CI  = (1.037, 4.963)\n\n"
                                  "Test Y = 0 against Y <> 0\nt = 4.24\nP = 0.0132\n");
// All five values lie above 0, which has chance 1/32 under fair signs; doubled for two sides it is
// 0.0625.
const QString kSign = QStringLiteral("n = 5\nX = 5\nExact P = 0.0625\n");
// Ranks 1 to 5 are all positive and add to 15. E(S) = 5 * 6 / 4 = 7.5 and sd(S) = sqrt(5 * 6 * 11
// / 24) = 3.71, so Z = 7.5 / 3.71 = 2.02.
const QString kSignedRank =
    QStringLiteral("Positive S = 15\nExact P = 0.0625\n\nE(S) = 7.50\nsd(S) = 3.71\nZ = 2.02\n\nP = 0.0431\n");
// Of the 32 sign patterns, only all plus and all minus put the sum as far from 0 as 15, hence
// 2/32.
const QString kFisher = QStringLiteral("n = 5\nS = 15.00\nExact P = 0.0625\n");

} // namespace

TEST_F(ContinuousWindowTest, OpensOnTheFirstVariableAfterObservationWithEveryTabComputed)
{
    OpenText(kOneToFive);
    EXPECT_EQ(window->windowTitle(), "Continuous Variable");
    EXPECT_EQ(window->size(), QSize(430, 320));
    EXPECT_EQ(window->minimumSize(), QSize(430, 320));
    EXPECT_EQ(W().VariableMenu()->count(), 2);
    EXPECT_EQ(W().VariableMenu()->currentText(), "Y");
    EXPECT_EQ(W().NullField()->text(), "0");
    EXPECT_EQ(W().AlternativeMenu()->currentText(), "Not equal");
    ASSERT_EQ(W().MethodPanel()->count(), 4);
    const char* captions[] = {"t", "Sign", "Signed-Rank", "Fisher"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(W().MethodPanel()->tabText(i), captions[i]);
    EXPECT_EQ(W().MethodPanel()->currentIndex(), 0);
    EXPECT_EQ(Tab(0), kT);
    EXPECT_EQ(Tab(1), kSign);
    EXPECT_EQ(Tab(2), kSignedRank);
    EXPECT_EQ(Tab(3), kFisher);
    EXPECT_TRUE(W().TimeText()->isHidden());
    // Sums of 1 to 5 with flipped signs run from -15 to 15, which is 31 whole numbers; 32 is the
    // next power of two.
    EXPECT_TRUE(W().TimeText()->text().startsWith("32 / ")) << W().TimeText()->text().toStdString();
    EXPECT_EQ(W().SingleMean(), 3);
    EXPECT_DOUBLE_EQ(W().ResidualStandardDeviation(), std::sqrt(2.5));
    // ChildID is the window's index in the data window's list of children.
    EXPECT_EQ(data->Children()[static_cast<std::size_t>(window->ChildID())], window.get());
    // Enlarged, the tab panel grows and the hypothesis keeps to the lower right corner.
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(frame, nullptr);
    // Both rectangles are read before the frame grows, as the baseline for the shifts expected
    // below.
    const QRect panel = W().MethodPanel()->geometry();
    const QRect field = W().NullField()->geometry();
    frame->resize(frame->size() + QSize(100, 50));
    EXPECT_EQ(W().MethodPanel()->geometry(), panel.adjusted(0, 0, 100, 50));
    EXPECT_EQ(W().NullField()->geometry(), field.translated(100, 50));
}

TEST_F(ContinuousWindowTest, EachKeystrokeInTheHypothesisRecomputes)
{
    OpenText(kOneToFive);
    // Cleared before the spy and the connection exist, so they record the three typed characters
    // alone.
    W().NullField()->clear();
    QSignalSpy changes(W().NullField(), &QLineEdit::textChanged);
    QStringList hypotheses;
    QObject::connect(W().NullField(), &QLineEdit::textChanged, window.get(), [&] {
        const QString t = W().ResultsText()->text();
        // Sections count from 0 and the blank line is section 4, so section 5 is the hypothesis.
        hypotheses << t.section('\n', 5, 5);
    });
    // The field reads "1", "1." and "1.5" in turn; the middle text still counts as 1, so the same
    // hypothesis comes twice.
    QTest::keyClicks(W().NullField(), QStringLiteral("1.5"));
    EXPECT_EQ(changes.count(), 3);
    // The connection above runs after the window's own: each keystroke has been computed.
    EXPECT_EQ(hypotheses, (QStringList{"Test Y = 1 against Y <> 1", "Test Y = 1 against Y <> 1",
                                       "Test Y = 1.5 against Y <> 1.5"}));
    // Only the value 1 lies below 1.5, so X = 4 and P = 2 * (1 + 5) / 32 = 0.3750.
    EXPECT_EQ(W().SignText()->text(), "n = 5\nX = 4\nExact P = 0.3750\n");
    W().AlternativeMenu()->setCurrentIndex(1);
    EXPECT_EQ(W().ResultsText()->text().section('\n', 5, 7),
              "Test Y = 1.5 against Y > 1.5\nt = 2.12\nP = 0.0506");
    // Blanks typed around the value do not make it 0.
    W().NullField()->setText(QStringLiteral(" 1.5 "));
    EXPECT_EQ(W().ResultsText()->text().section('\n', 5, 7),
              "Test Y = 1.5 against Y > 1.5\nt = 2.12\nP = 0.0506");
}

TEST_F(ContinuousWindowTest, TheMendedSignedRankTextsAndTheSignFlipWorkedCases)
{
    // Y's zero is dropped, leaving sizes 1, 1, 2, 3 with ranks 1.5, 1.5, 3, 4. The positive values
    // hold 1.5 + 3 + 4 = 8.5, and n = 4 gives E(S) = 4 * 5 / 4 = 5.
    OpenText(QStringLiteral("Y\tW\tV\n1\t1\t2\n2\t1\t5\n3\t2\t\n0\t\t\n-1\t\t\n"));
    struct Case {
        int alternative;
        const char* exact;
        const char* normal;
    };
    // The exact values match untied ranks 1 to 4: of 16 subsets, two (sums 9 and 10) reach 8.5,
    // giving 0.1250 above, 14/16 below and twice 0.1250 for both sides.
    for (const Case& c : {Case{0, "0.2500", "0.2012"}, Case{1, "0.1250", "0.1006"}, Case{2, "0.8750", "0.8994"}}) {
        W().AlternativeMenu()->setCurrentIndex(c.alternative);
        EXPECT_EQ(Tab(2), QStringLiteral("Positive S = 8.5\nExact P = %1\n\nE(S) = 5.00\nsd(S) = 2.74\nZ = 1.28\n\n"
                                         "P = %2\n")
                              .arg(c.exact, c.normal));
    }
    W().AlternativeMenu()->setCurrentIndex(1);
    Choose(W().VariableMenu(), "W");
    // W is 1, 1, 2, all positive, so S takes every rank: 6, with chance 1/8.
    EXPECT_EQ(Tab(2).section('\n', 0, 1), "Positive S = 6\nExact P = 0.1250");
    // 2 and 5: a unit of 3 puts them at 1 and 2 units.
    Choose(W().VariableMenu(), "V");
    // The alternative is still "greater", and only one of the four sign patterns of 2 and 5
    // reaches 7, hence 0.2500.
    EXPECT_EQ(Tab(3), "n = 2\nS = 7.000\nExact P = 0.2500\n");
    // Units 1 and 2 add to 3, so flipped sums span -3 to 3: seven points, held in a grid of 8.
    EXPECT_EQ(W().TimeText()->text().section(' ', 0, 1), "8 /");
}

TEST_F(ContinuousWindowTest, TheSignFlipGridStopsAt4096Points)
{
    // The columns differ only in the last row. Y adds to 2016 + 31 = 2047 and Z to 2048, one on
    // each side of the limit.
    QString text = QStringLiteral("Y\tZ\n");
    for (int v = 1; v <= 63; ++v) text += QStringLiteral("%1\t%1\n").arg(v);
    text += QStringLiteral("31\t32\n");
    OpenText(text);
    // Flipped sums from -2047 to 2047 make 4095 points, which just fit in 4096.
    EXPECT_EQ(Tab(3), "n = 64\nS = 2047\nExact P < 0.0001\n");
    EXPECT_TRUE(W().TimeText()->text().startsWith("4096 / ")) << W().TimeText()->text().toStdString();
    Choose(W().VariableMenu(), "Z");
    EXPECT_EQ(Tab(3), "Data set is too large to calculate exact test.");
    // Z's 4097 points need the next power of two. The size stands alone, with no slash after it,
    // because nothing was computed on the grid.
    EXPECT_EQ(W().TimeText()->text(), "8192");
    // The other tabs are not affected.
    EXPECT_EQ(Tab(1), "n = 64\nX = 64\nExact P < 0.0001\n");
}

TEST_F(ContinuousWindowTest, CopyTakesTheTabShowingAndTabsComputeNothing)
{
    OpenText(kOneToFive);
    // A changed cell shows only at the next computation, not on switching tabs.
    DataWindow::Access{*data}.Edit(0, data->Model().ColumnOfNumeric(2) - 1, QStringLiteral("100"));
    // These are the texts from opening, so a tab that recomputed when shown, or a copy that did,
    // would fail here.
    const QString expected[] = {kT, kSign, kSignedRank, kFisher};
    for (int i = 0; i < 4; ++i) {
        W().MethodPanel()->setCurrentIndex(i);
        EXPECT_TRUE(window->MenuAction(Command::EditCopy));
        EXPECT_EQ(QApplication::clipboard()->text(), expected[i]) << i;
    }
    window->Event_Activate();
    // Activation picks up the edit: (100 + 2 + 3 + 4 + 5) / 5 = 22.8.
    EXPECT_EQ(Tab(0).section(QChar(10), 0, 0), "Y = 22.8");
}

TEST_F(ContinuousWindowTest, EnablesCloseCopyAndResidualsOnlyOnT)
{
    OpenText(kOneToFive);
    // The suffix tells the item's state, "+" for enabled and "-" for disabled.
    EXPECT_EQ(AnalysesTest::MenuItemsEnabled(*window),
              (std::vector<std::string>{"FileClose+", "EditCopy+", "EditResiduals+"}));
    W().MethodPanel()->setCurrentIndex(1);
    EXPECT_EQ(AnalysesTest::MenuItemsEnabled(*window),
              (std::vector<std::string>{"FileClose+", "EditCopy+", "EditResiduals-"}));
}

TEST_F(ContinuousWindowTest, ActivationRefillsTheVariablesAndBroadcastsRecomputeAtOnce)
{
    // Y's two values in ten rows let it be either kind.
    OpenText(QStringLiteral("A\tY\n1\t1\n2\t2\n3\t1\n4\t2\n5\t1\n1\t2\n2\t1\n3\t2\n4\t1\n5\t2\n"));
    Choose(W().VariableMenu(), "Y");
    // A variable that stays continuous stays selected.
    window->Event_Activate();
    EXPECT_EQ(W().VariableMenu()->currentText(), "Y");
    // No longer treated as continuous (Edit > Types): the choice stays with its column and
    // the window says why it shows nothing; the other variable is offered.
    ASSERT_TRUE(DataWindow::Access{*data}.TreatColumnAs(2, true));
    window->Event_Activate();
    // Still two entries: A, and Y kept although it is now categorical.
    EXPECT_EQ(W().VariableMenu()->count(), 2);
    EXPECT_EQ(W().VariableMenu()->currentText(), "Y");
    EXPECT_EQ(Tab(0).section('\n', 0, 0), "Y is not a numeric variable now.");
    Choose(W().VariableMenu(), "A");
    EXPECT_EQ(Tab(0).section('\n', 0, 0), "A = 3.000");
    // A new confidence level reaches the window at once.
    DataWindow::Access{*data}.ConfidenceLevel() = 90;
    // No activation follows, so the new interval can only come from this broadcast.
    data->UpdateChildren();
    // R: t.test(rep(1:5, 2), conf.level = 0.9)$conf.int
    EXPECT_EQ(Tab(0).section('\n', 3, 3), "90% CI  = (2.136, 3.864)");
}

TEST_F(ContinuousWindowTest, AVariableWithoutValuesInTheSliceEmptiesTheTabs)
{
    // Group b has a single row and its Y is blank, so a slice of b leaves no value to analyse.
    OpenText(QStringLiteral("Y\tG\n1\ta\n2\ta\n3\ta\n\tb\n"));
    ASSERT_EQ(W().SingleMean(), 2);
    auto slice = std::make_unique<CutWindow>(*data);
    ASSERT_EQ(CutWindow::Access{*slice}.GroupMenu()->currentText(), "G");
    ASSERT_TRUE(CutWindow::Access{*slice}.Tick(QStringLiteral("b")));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Tab(i), "") << i;
    // Emptying the texts leaves the last computed mean in place, so this member alone does not
    // show that the tabs are empty.
    EXPECT_EQ(W().SingleMean(), 2);
    slice.reset();
}

TEST_F(ContinuousWindowTest, OneValueAndEqualValuesShowWithoutFault)
{
    OpenText(QStringLiteral("Y\tZ\n2.5\t4\n\t4\n\t4\n"));
    // One value has a mean but no spread, so the text ends before the standard error.
    EXPECT_EQ(Tab(0), "Y = 2.5000\n");
    // Flipping the only value gives -2.5, just as far from 0, so both patterns count and P is 1.
    EXPECT_EQ(Tab(3), "n = 1\nS = 2.500\nExact P = 1.0000\n");
    Choose(W().VariableMenu(), "Z");
    W().NullField()->setText(QStringLiteral("4"));
    // Values equal to the hypothesis carry no sign and leave the count, here all three.
    EXPECT_EQ(Tab(1), "n = 0\nX = 0\nExact P = 1.0000\n");
    // The sign-flip test keeps them instead: n stays 3 and each deviation is 0.
    EXPECT_EQ(Tab(3), "n = 3\nS = 0\nExact P = 1.0000\n");
    // Only the lines up to sd(S) are checked; with a deviation of 0, Z has no divisor.
    EXPECT_EQ(Tab(2).section('\n', 0, 4), "Positive S = 0\nExact P = 1.0000\n\nE(S) = 0.00\nsd(S) = 0.00");
}

TEST_F(ContinuousWindowTest, ClosingEmptiesItsEntryOnly)
{
    OpenText(kOneToFive);
    WindowHandle<ContinuousWindow> second;
    second = OpenThrough<ContinuousWindow>("AnalyseContinuous");
    // Taken before the close, because the index is needed after the window has left the list.
    const int first = window->ChildID();
    ASSERT_EQ(second->ChildID(), first + 1);
    EXPECT_TRUE(window->MenuAction(Command::FileClose));
    // The entry becomes null rather than being removed, so the second window's index still finds
    // it.
    EXPECT_EQ(data->Children()[static_cast<std::size_t>(first)], nullptr);
    EXPECT_EQ(data->Children()[static_cast<std::size_t>(second->ChildID())], second.get());
    second.reset();
}

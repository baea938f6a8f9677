// The two-way tables window through the application: its opening, its pages and level
// popups, the scroll bar of wide tables, its recomputes and its copying.
#include "analyses/ChiSquareWindow.h"
#include "common/DataWindowAccess.h"

#include "ChiSquareWindowAccess.h"
#include "ControlReading.h"
#include "DataFixtures.h"
#include "app/AppHarness.h"
#include "data/ColumnWriter.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>

#include <cmath>

using AnalysesTest::Choose;
using AnalysesTest::Grid;
using AnalysesTest::Items;

namespace {

class ChiSquareWindowTest : public AppHarness {
protected:
    void Open(const QString& text)
    {
        data = ShowData(AnalysesTest::DataFromText(text));
        window = OpenThrough<ChiSquareWindow>("AnalyseChiSquare");
        ASSERT_NE(window.get(), nullptr);
    }
    void TearDown() override
    {
        window.reset();
        data.reset();
    }
    QStringList Lines(const QLabel* text) const { return text->text().split(u'\n'); }

    // The window's controls and state.
    ChiSquareWindow::Access W() const { return {*window}; }

    WindowHandle<DataWindow> data;
    WindowHandle<ChiSquareWindow> window;
};

// A, B, C categorical: A with two levels (10 x, 20 y), B with two (u, v), C with four.
QString ThreeVariables()
{
    QString text = QStringLiteral("A\tB\tC\n");
    for (int i = 0; i < 30; ++i)
        text += QStringLiteral("%1\t%2\t%3\n")
                    .arg(QLatin1String(i < 10 ? "x" : "y"), QLatin1String(i % 3 ? "u" : "v"),
                         QString(QChar(u'k' + i % 4)));
    return text;
}

// The worked table a = 10, b = 20, c = 5, d = 25 with a counting (g1, r1), b (g1, r2), c
// (g2, r1) and d (g2, r2); the level codes follow the data window's order.
QString Worked()
{
    QString text = QStringLiteral("Response\tGroup\n");
    auto add = [&](int n, const char* response, const char* group) {
        for (int i = 0; i < n; ++i) text += QStringLiteral("%1\t%2\n").arg(QLatin1String(response), QLatin1String(group));
    };
    add(10, "r1", "g1");
    add(20, "r2", "g1");
    add(5, "r1", "g2");
    add(25, "r2", "g2");
    return text;
}

} // namespace

TEST_F(ChiSquareWindowTest, OpensOnTheFirstVariableByTheSecond)
{
    Open(ThreeVariables());
    EXPECT_EQ(window->windowTitle(), "Two-Way Tables");
    // The designed width; at least the designed height, taller as the report needs.
    EXPECT_EQ(window->width(), 430);
    EXPECT_GE(window->height(), 330);
    EXPECT_EQ(Items(W().RowMenu()), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Items(W().ColumnMenu()), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(W().RowMenu()->currentText(), "A");
    EXPECT_EQ(W().ColumnMenu()->currentText(), "B");
    EXPECT_EQ(W().MethodPanel()->currentIndex(), 0);
    EXPECT_TRUE(W().ShowMenu()->isHidden());
    EXPECT_EQ(Items(W().ShowMenu()), (std::vector<std::string>{"y", "x"}));
    EXPECT_EQ(Items(W().NumeratorMenu()), (std::vector<std::string>{"u", "v"}));
    EXPECT_EQ(Grid(*W().StatsBox())[0], "Expected|u|v");
    EXPECT_EQ(W().ZText()->text(), "Label:");
    EXPECT_EQ(W().ORText()->text(), "Label:");
    // Three or more levels leave the level popup empty, with nothing selected.
    Choose(W().ColumnMenu(), QStringLiteral("C"));
    EXPECT_EQ(W().NumeratorMenu()->count(), 0);
    EXPECT_EQ(W().NumeratorMenu()->currentIndex(), -1);
}

TEST_F(ChiSquareWindowTest, TheScrollBarShowsFromFourGroupLevelsAtTheDesignedWidth)
{
    Open(ThreeVariables());
    ASSERT_EQ(W().StatsBox()->width(), 390);
    Choose(W().ColumnMenu(), QStringLiteral("C"));
    EXPECT_EQ(W().StatsBox()->columnCount(), 5);
    EXPECT_EQ(W().StatsBox()->ColumnWidths(), "120,80,80,80,80");
    EXPECT_EQ(W().StatsBox()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    Choose(W().ColumnMenu(), QStringLiteral("B"));
    EXPECT_EQ(W().StatsBox()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // C, chosen, becomes numeric (thirty distinct numbers written over it): the choice stays
    // and the list says why no table stands there.
    Choose(W().ColumnMenu(), QStringLiteral("C"));
    std::vector<QString> numbers;
    for (int i = 1; i <= 30; ++i) numbers.push_back(QString::number(i));
    ColumnWriter::WriteAt(*data, 2, numbers);
    EXPECT_EQ(W().ColumnMenu()->currentText(), "C");
    ASSERT_EQ(W().StatsBox()->rowCount(), 1);
    EXPECT_EQ(W().StatsBox()->CellText(0, 0), QStringLiteral("C is not a categorical variable now."));
    EXPECT_EQ(W().NumeratorMenu()->count(), 0);
}

TEST_F(ChiSquareWindowTest, TheWorkedProportionAndRatioTexts)
{
    Open(Worked());
    W().MethodPanel()->setCurrentIndex(1);
    EXPECT_FALSE(W().ShowMenu()->isHidden());
    EXPECT_FALSE(W().ZText()->isHidden());
    EXPECT_TRUE(W().StatsBox()->isHidden());
    Choose(W().ShowMenu(), QStringLiteral("r1"));
    // The tied groups stand in the data window's order: g2 first.
    ASSERT_EQ(Items(W().NumeratorMenu()), (std::vector<std::string>{"g2", "g1"}));
    // 5 of 30 against 10 of 30: SE = sqrt((1/3)(2/3)/30 + (1/6)(5/6)/30) = 0.109713...,
    // pooled sqrt((1/4)(3/4)(2/30)) = 0.111803...
    EXPECT_EQ(Lines(W().ZText())[0], "Proportion r1 (g2 - g1) = -0.1667");
    EXPECT_EQ(Lines(W().ZText())[1], "SE = 0.1097");
    Choose(W().SEMenu(), QStringLiteral("Pooled"));
    EXPECT_EQ(Lines(W().ZText())[1], "SE = 0.1118");

    W().MethodPanel()->setCurrentIndex(2);
    EXPECT_FALSE(W().ORText()->isHidden());
    EXPECT_TRUE(W().ZText()->isHidden());
    struct Case {
        const char* ratio;
        const char* event;
        const char* numerator;
        const char* first;
    };
    for (const Case& c : {Case{"Odds Ratio", "r1", "g1", "OR = 2.500"}, Case{"Odds Ratio", "r2", "g1", "OR = 0.4000"},
                          Case{"Odds Ratio", "r1", "g2", "OR = 0.4000"}, Case{"Odds Ratio", "r2", "g2", "OR = 2.500"},
                          Case{"Relative Risk", "r1", "g1", "RR = 2.000"},
                          Case{"Relative Risk", "r1", "g2", "RR = 0.5000"},
                          Case{"Relative Risk", "r2", "g1", "RR = 0.8000"}}) {
        Choose(W().RatioMenu(), QString::fromLatin1(c.ratio));
        Choose(W().ShowMenu(), QString::fromLatin1(c.event));
        Choose(W().NumeratorMenu(), QString::fromLatin1(c.numerator));
        EXPECT_EQ(Lines(W().ORText())[0], c.first) << c.ratio << " " << c.event << " " << c.numerator;
    }
}

TEST_F(ChiSquareWindowTest, AConfidenceChangeRewritesABackgroundWindowsIntervals)
{
    Open(Worked());
    W().MethodPanel()->setCurrentIndex(2);
    Choose(W().ShowMenu(), QStringLiteral("r1"));
    Choose(W().NumeratorMenu(), QStringLiteral("g1"));
    const QStringList before = Lines(W().ORText());
    EXPECT_TRUE(before[3].startsWith("95% CI for Ln(OR) = ("));
    DataWindow::Access{*data}.ConfidenceLevel() = 99;
    data->UpdateChildren();
    const QStringList after = Lines(W().ORText());
    // ln 2.5 -+ qnorm(0.995) sqrt(0.39) in R: -0.692314..., 2.524895..., four significant figures.
    EXPECT_EQ(after[3], "99% CI for Ln(OR) = (-0.6923,2.525)");
    for (int i : {0, 1, 2, 6, 7}) EXPECT_EQ(after[i], before[i]);
}

// A click on the window recomputes nothing unless what it computed from changed: a
// confidence level changed behind its back shows at the next activation.
TEST_F(ChiSquareWindowTest, ActivationRecomputesOnlyWhenWhatItComputedFromChanged)
{
    Open(Worked());
    W().MethodPanel()->setCurrentIndex(2);
    Choose(W().ShowMenu(), QStringLiteral("r1"));
    Choose(W().NumeratorMenu(), QStringLiteral("g1"));
    const QStringList before = Lines(W().ORText());
    ASSERT_TRUE(before[3].startsWith("95% CI for Ln(OR) = ("));
    window->Event_Activate();
    EXPECT_EQ(Lines(W().ORText()), before);
    DataWindow::Access{*data}.ConfidenceLevel() = 99;
    window->Event_Activate();
    EXPECT_TRUE(Lines(W().ORText())[3].startsWith("99% CI for Ln(OR) = ("));
}

TEST_F(ChiSquareWindowTest, CopyTakesThePageShown)
{
    Open(Worked());
    EXPECT_TRUE(window->MenuAction(Command::EditCopy));
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Expected\t")) << QApplication::clipboard()->text().toStdString();
    keys.Held.Shift = true;
    window->MenuAction(Command::EditCopy);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Expected & ")) << QApplication::clipboard()->text().toStdString();
    for (int page : {1, 2}) {
        W().MethodPanel()->setCurrentIndex(page);
        const QLabel* text = page == 1 ? W().ZText() : W().ORText();
        for (const bool shift : {true, false}) {
            keys.Held.Shift = shift;
            EXPECT_TRUE(window->MenuAction(Command::EditCopy));
            EXPECT_EQ(QApplication::clipboard()->text(), text->text());
        }
        EXPECT_FALSE(text->text().isEmpty());
    }
    app.RefreshMenus();
    EXPECT_TRUE(Item("EditCopy").isEnabled());
    EXPECT_TRUE(Item("FileClose").isEnabled());
}

TEST_F(ChiSquareWindowTest, TheHiddenWordCountsOnlyUnderTheRelativeRisk)
{
    Open(Worked());
    auto type = [this](const QString& keys) {
        for (const QChar key : keys) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(key));
            QApplication::sendEvent(window.get(), &press);
        }
    };
    type(QStringLiteral("counted"));
    EXPECT_EQ(window->TypedWord(), "");
    W().MethodPanel()->setCurrentIndex(2);
    Choose(W().RatioMenu(), QStringLiteral("Relative Risk"));
    type(QStringLiteral("xcounted"));
    EXPECT_EQ(window->TypedWord(), "counted");
    EXPECT_EQ(messages.Sentences.size(), 1u);
}

// The assistant window opened as the program opens it (About with Option held), activated
// through the frame, with data windows of named cases open beside it.
#include "assistant/Equations.h"

#include "AssistantWindowHarness.h"

#include <QComboBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

const QString Trees = QStringLiteral("Name\tcolour\theight\n"
                                     "Ash\tblue\t30\n"
                                     "Birch\tgreen\t10\n"
                                     "Cedar\tblue\t31\n"
                                     "Elm\tgreen\t11\n"
                                     "Oak\tblue\t20\n");

using QuorvaleWindowTest = AssistantWindowHarness;

TEST_F(QuorvaleWindowTest, OpensWithItsTabsAndBuildsItsBeliefsAtActivation)
{
    QuorvaleWindow* window = OpenAssistant();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quorvale"));
    EXPECT_EQ(window->sizeHint(), QSize(450, 300));
    EXPECT_EQ(window->minimumSize(), QSize(400, 300));
    ASSERT_EQ(Reach(window).TabPanel1()->count(), 5);
    EXPECT_EQ(Reach(window).TabPanel1()->tabText(4), QStringLiteral("Log"));
    EXPECT_EQ(Reach(window).TabPanel1()->currentIndex(), 0);
    EXPECT_EQ(Reach(window).SupportMenu()->currentText(), QStringLiteral("1"));
    EXPECT_TRUE(Reach(window).InputField()->isVisible());
    EXPECT_FALSE(Reach(window).BasicBeliefsField()->isVisible());
    EXPECT_FALSE(Reach(window).TemplatesField()->isVisible());
    // No data window and no beliefs: everything stays empty.
    ASSERT_NE(Reach(window).BasicBeliefs(), nullptr);
    EXPECT_EQ(Reach(window).BasicBeliefs()->Number(), 0);
    EXPECT_EQ(Text(Reach(window).LogField()), "");
    EXPECT_EQ(Text(Reach(window).ConjectureField()), "");
    Reach(window).TabPanel1()->setCurrentIndex(3);
    EXPECT_EQ(Text(Reach(window).LexiconField()), "");
    EXPECT_TRUE(Reach(window).LexiconField()->isVisible());
    EXPECT_FALSE(Reach(window).InputField()->isVisible());

    // Empty lines and a line without a sign (the written-back "Inconsistent") are skipped.
    Reach(window).BasicBeliefsField()->setPlainText(QStringLiteral("\n\nmother father = grandmother\nInconsistent\n"));
    Activate(window);
    EXPECT_EQ(Reach(window).BasicBeliefs()->Number(), 1);
    EXPECT_EQ(Reach(window).BasicBeliefs()->ToString(), "mother father = grandmother\r");
    // The Lexicon tab shows the lexicon when it is chosen, one line a word.
    Reach(window).TabPanel1()->setCurrentIndex(0);
    Reach(window).TabPanel1()->setCurrentIndex(3);
    EXPECT_EQ(Text(Reach(window).LexiconField()), "father (1)\ngrandmother (2)\nmother (3)\n");

    EXPECT_TRUE(Enabled("FileClose"));
    app.Dispatch(QStringLiteral("FileClose"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Documents(), 0);
}

TEST_F(QuorvaleWindowTest, CollectsTheNamedCasesOfEveryDataWindowAndLogsThem)
{
    OpenData(Trees, QStringLiteral("Trees"));
    OpenData(QStringLiteral("x\ty\n1\t2\n3\t4\n"), QStringLiteral("Numbers"));
    QuorvaleWindow* window = OpenAssistant();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(Reach(window).LogField()),
              "Collected data from Trees\nCollected data from Numbers\nNo names in Numbers\n");
    const Assistant::DataRules& facts = Reach(window).BasicBeliefs()->Data;
    ASSERT_EQ(facts.NumberOfFunctions(), 2);
    EXPECT_EQ(facts.Functions[1], "colour");
    EXPECT_EQ(facts.Functions[2], "height");
    ASSERT_TRUE(facts.AllNames);
    EXPECT_EQ(facts.AllNames->Number(), 5);
    // The five bands of height, in the height words: 10 and 11, 20, 30 and 31 fall into
    // bands 1, 3 and 5.
    EXPECT_EQ(facts.Values[2].Name,
              (std::vector<std::string>{"", "VeryTall", "VeryShort", "VeryTall", "VeryShort", "Average"}));
    EXPECT_EQ(Reach(window).BasicBeliefs()->NormalForms(*Assistant::MakeTerm("colour Ash")).ToString(), "blue\r");

    // Support 3: the subset conjectures alone, mined again with that support.
    const std::string withSupport1 = Text(Reach(window).ConjectureField());
    Reach(window).SupportMenu()->setCurrentIndex(2);
    emit Reach(window).SupportMenu()->activated(2);
    EXPECT_EQ(facts.Support, 3);
    EXPECT_EQ(Text(Reach(window).ConjectureField()), AssistantText::Shown(facts.SConjectures->ToString()).toStdString());
    EXPECT_NE(withSupport1, "");

    // Each activation empties the log and writes it anew.
    Activate(window);
    EXPECT_EQ(Text(Reach(window).LogField()),
              "Collected data from Trees\nCollected data from Numbers\nNo names in Numbers\n");
    EXPECT_EQ(Reach(window).BasicBeliefs()->Data.Support, 3);
}

TEST_F(QuorvaleWindowTest, APossiblyUnboundedCompletionIsSaidOnceAndItsMessageStartsNoRebuild)
{
    QuorvaleWindow* window = OpenAssistant();
    ASSERT_NE(window, nullptr);
    // Two rules whose overlaps grow without end: the completion stops on its bound.
    Reach(window).BasicBeliefsField()->setPlainText(QStringLiteral("b a b = a b a\nb c = c b"));
    // A message box that activates the window again while it rebuilds.
    struct Reactivating final : Platform::MessageBox {
        QuorvaleWindow* window;
        int shown = 0;
        Platform::ScopedInstall<Platform::MessageBox> install{this};
        explicit Reactivating(QuorvaleWindow* w) : window(w) {}
        void Show(const std::string&) override
        {
            ++shown;
            window->Event_Activate();
        }
        Platform::SaveAnswer AskToSave(const std::string&) override { return Platform::SaveAnswer::DontSave; }
    } box(window);
    window->Event_Activate();
    EXPECT_EQ(Reach(window).BasicBeliefs()->Ending, Assistant::Outcome::Unbounded);
    EXPECT_EQ(box.shown, 1);
}

} // namespace

namespace {

TEST_F(QuorvaleWindowTest, StatementsAreWeighedBeforeTheyAreBelieved)
{
    OpenData(Trees, QStringLiteral("Trees"));
    QuorvaleWindow* window = OpenAssistant();
    ASSERT_NE(window, nullptr);
    Reach(window).BasicBeliefsField()->setPlainText(QStringLiteral("mother Ash = Birch"));
    Activate(window);
    struct Case {
        const char* sentence;
        const char* answer;
    };
    const Case refused[] = {
        {"hello", "Sentence has no verb"},
        {"", "Sentence has no verb"},
        {"= Tom", "Sentence has no verb"},
        {"mother Ash = Birch", "I already know that."},
        {"mother Ash = Cedar", "I cannot believe that."},
        {"height Ash = VeryTall", "I already know that."},
        {"height Ash = Short", "I cannot believe that."},
        {"Ash = Birch", "I cannot believe that."},
        {"Ash \xE2\x89\xA0 Birch", "I cannot believe that."},
        {"Ash \xE2\x89\xA0 Ash", "I already know that."},
    };
    for (const Case& c : refused) {
        const QString before = Reach(window).BasicBeliefsField()->toPlainText();
        const bool accepted = std::string(c.answer) == "Okay";
        EXPECT_EQ(window->Assert(c.sentence), c.answer) << c.sentence;
        if (!accepted) {
            EXPECT_EQ(Reach(window).BasicBeliefsField()->toPlainText(), before) << c.sentence;
        }
    }
    EXPECT_EQ(Text(Reach(window).BasicBeliefsField()), "mother Ash = Birch"); // refusals leave it as typed

    // A rule is added and the completed rule set written back; lower-case values are no
    // entities and never refused by the entity check.
    EXPECT_EQ(window->Assert("mother father = grandmother"), "Okay");
    EXPECT_EQ(window->Assert("colour Ash = Blue"), "Okay");
    EXPECT_EQ(window->AssertSentence("kind Ash = tree"), "Okay");
    EXPECT_EQ(window->AssertSentence("hello"), "Sentence has no verb");
    EXPECT_NE(Text(Reach(window).BasicBeliefsField()).find("mother father = grandmother\n"), std::string::npos);
}

TEST_F(QuorvaleWindowTest, AStatementTheBeliefsContradictLeavesThemAsTheyWere)
{
    QuorvaleWindow* window = OpenAssistant();
    ASSERT_NE(window, nullptr);
    Reach(window).BasicBeliefsField()->setPlainText(QString::fromUtf8("f a = g a\ng a \xE2\x89\xA0 h a"));
    Activate(window);
    const QString before = Reach(window).BasicBeliefsField()->toPlainText();
    EXPECT_EQ(window->Assert("f a = h a"), "I cannot believe that.");
    EXPECT_FALSE(Reach(window).BasicBeliefs()->Inconsistent);
    EXPECT_EQ(Reach(window).BasicBeliefs()->Number(), 2);
    EXPECT_EQ(Reach(window).BasicBeliefsField()->toPlainText(), before);
    EXPECT_EQ(window->Assert("f a = k a"), "Okay");
    EXPECT_EQ(Reach(window).BasicBeliefs()->Number(), 3);
}

} // namespace

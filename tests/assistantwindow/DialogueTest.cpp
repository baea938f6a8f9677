// The Dialogue tab: sentences typed and ended by Return, questions spoken and answered by
// proof, by the sentence templates or by rewriting, statements asserted.
#include "AssistantWindowHarness.h"

#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

const QString Family = QStringLiteral("Name\tcolour\tmother\tfather\n"
                                      "Ash\tBlue\tBirch\tElm\n"
                                      "Elm\tGrey\tCedar\tOak\n"
                                      "Oak\tBlue\tRowan\tYew\n");

class DialogueTest : public AssistantWindowHarness {
protected:
    void SetUp() override
    {
        OpenData(Family, QStringLiteral("Family"));
        window = OpenAssistant();
        ASSERT_NE(window, nullptr);
    }

    std::string Say(const QString& sentence) { return AssistantWindowHarness::Say(window, sentence); }

    QuorvaleWindow* window = nullptr;
};

TEST_F(DialogueTest, TemplatesAnswerFromTheFactsOfTheDataWindow)
{
    struct Case {
        const char* sentence;
        const char* output;
    };
    const Case cases[] = {
        {"What colour is Ash?", "What colour is Ash?\nAsh is blue."},
        {"Who is the mother of Ash?", "Who is the mother of Ash?\nAsh's mother is birch."},
        {"what colour IS Ash ?", "what colour IS Ash ?\nAsh is blue."},
        {"How tall is Ash?", "How tall is Ash?\n???"},
        {"Is Ash tall?", "Is Ash tall?\n???"},
        {"What colour is Yew?", "What colour is Yew?\nI don't know."},
        {"Tell me about Colour.", "Tell me about Colour.\n"},
        {"Tell me about weight.", "Tell me about weight.\nI don't know anything about weight."},
        // 1, 2, 10, 11 and 13 words fit no template, and nothing rewrites them.
        {"hello?", "hello?\nUnknown."},
        {"hello there?", "hello there?\nUnknown."},
        {"a b c d e f g h i j?", "a b c d e f g h i j?\nUnknown."},
        {"a b c d e f g h i j k?", "a b c d e f g h i j k?\nUnknown."},
        {"a b c d e f g h i j k l m?", "a b c d e f g h i j k l m?\nUnknown."},
        {"colour Ash?", "colour Ash?\nBlue\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Say(QString::fromUtf8(c.sentence)), c.output) << c.sentence;
    // A categorical variable: its count and its subset conjectures, no band line.
    const std::string description = Say(QStringLiteral("Tell me about colour."));
    const std::string opening = "Tell me about colour.\nI have 3 observations about colour.\n"
                                "I think that colour is blue when mother is rowan.\n";
    EXPECT_EQ(description.substr(0, opening.size()), opening);
    // The trimmed sentence with its mark is spoken; the answer never is.
    ASSERT_EQ(speaker.Spoken.size(), std::size(cases) + 1);
    EXPECT_EQ(speaker.Spoken[2], "what colour IS Ash ?");
}

TEST_F(DialogueTest, EquationQuestionsAreProvedAndStatementsAsserted)
{
    struct Case {
        const char* sentence;
        const char* output;
    };
    const Case cases[] = {
        {"mother Ash = Birch", "mother Ash = Birch\nI already know that."},
        {"f a = g a", "f a = g a\nOkay"},
        {"f a = g a?", "f a = g a?\nYes"},
        {"Ash = Ash ? ", "Ash = Ash ?\nYes"},
        // The completion exchanged the sides of the negated goal, so it is no longer the goal.
        {"a = b.", "a = b.\nYes, if \nb = a\n"},
        {"sister Ash = Oak?", "sister Ash = Oak?\nI don't know"},
        {"f a \xE2\x89\xA0 g a?", "f a \xE2\x89\xA0 g a?\nNo"},
        {"hello", "hello\nSentence has no verb"},
        {"", "\nSentence has no verb"},
        {"Birch is the mother of Oak.", "Birch is the mother of Oak.\nI cannot believe that."},
    };
    for (const Case& c : cases) EXPECT_EQ(Say(QString::fromUtf8(c.sentence)), c.output) << c.sentence;
    // Assertions are not spoken.
    EXPECT_EQ(speaker.Spoken, (std::vector<std::string>{"f a = g a?", "Ash = Ash ?", "a = b.", "sister Ash = Oak?",
                                                        "f a \xE2\x89\xA0 g a?",
                                                        "Birch is the mother of Oak."}));
    EXPECT_EQ(Reach(window).BasicBeliefsField()->toPlainText().toStdString().substr(0, 10), "g a = f a\n");
    // "Yes, if" with the conditions, each negated back.
    EXPECT_EQ(Say(QStringLiteral("h g a = h f b?")), "h g a = h f b?\nYes, if \nh f b = h f a\n");
}

// A comma inside a slot's word would cut the statement's fields and drop "Tom" silently
// (before: "Okay", then "Yew's mother is birch."); the sentence is refused with the word
// named, and the beliefs stay as they were.
TEST_F(DialogueTest, ASlotWordWithACommaIsRefusedAndTheBeliefsStay)
{
    const QString before = Reach(window).BasicBeliefsField()->toPlainText();
    EXPECT_EQ(Say(QStringLiteral("Birch,Tom is the mother of Yew.")),
              "Birch,Tom is the mother of Yew.\nI cannot take \"Birch,Tom\": a word may not hold a comma.");
    EXPECT_EQ(Reach(window).BasicBeliefsField()->toPlainText(), before);
    EXPECT_EQ(Say(QStringLiteral("Who is the mother of Yew?")), "Who is the mother of Yew?\nI don't know.");
    EXPECT_EQ(Say(QStringLiteral("What colour is Ash,?")),
              "What colour is Ash,?\nI cannot take \"Ash,\": a word may not hold a comma.");
    // Without the comma the statement is taken.
    EXPECT_EQ(Say(QStringLiteral("Birch is the mother of Yew.")), "Birch is the mother of Yew.\nOkay");
    EXPECT_EQ(Say(QStringLiteral("Who is the mother of Yew?")), "Who is the mother of Yew?\nYew's mother is birch.");
}

TEST_F(DialogueTest, WorkedAnswersOfComposedFunctionsAndConjecturesAndTheLexiconAfterAQuestion)
{
    OpenData(QStringLiteral("Name\tsex\theight\n"
                            "Ash\t\t\n"
                            "Fir\tFemale\t190\n"
                            "Ivy\tFemale\t191\n"
                            "Pine\tMale\t150\n"
                            "Teak\tMale\t151\n"),
             QStringLiteral("People"));
    Reach(window).BasicBeliefsField()->setPlainText(QStringLiteral("mother father Ash = Cedar"));
    window->Event_Activate();
    EXPECT_EQ(Say(QStringLiteral("Who is the mother of the father of Ash?")),
              "Who is the mother of the father of Ash?\nThe mother of Ash's father is cedar.");
    // The women of the data are very tall; Ash is said to be one after the collection, so the
    // subset conjecture gives Ash's height.
    EXPECT_EQ(Say(QStringLiteral("sex Ash = Female")), "sex Ash = Female\nOkay");
    EXPECT_EQ(Say(QStringLiteral("What height is Ash?")), "What height is Ash?\nI think that Ash is very tall.");
    // The question's words come last in the lexicon, with the highest ranks.
    Say(QStringLiteral("sister Ash = Oak?"));
    Reach(window).TabPanel1()->setCurrentIndex(3);
    const std::string lexicon = Reach(window).LexiconField()->toPlainText().toStdString();
    EXPECT_NE(lexicon.find("sister ("), std::string::npos);
    EXPECT_EQ(lexicon.substr(lexicon.rfind('\n', lexicon.size() - 2) + 1, 6), "sister");
}

} // namespace

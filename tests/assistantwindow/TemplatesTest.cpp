// The sentence templates matched without a window: which template a sentence fits, and the
// action, argument and answer prefix made from its slot words.
#include "assistant/window/Templates.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(Templates, TheFirstFittingTemplateGivesItsActionArgumentAndPrefix)
{
    struct Case { const char* sentence; const char* action; const char* argument; const char* prefix; };
    const Case cases[] = {
        {"What colour is Ash", "Reduce", "colour Ash", "Ash is"},
        {"what colour IS Ash", "Reduce", "colour Ash", "Ash is"},
        {"What colour is Ash Grey", "Reduce", "colour AshGrey", "Ash Grey is"},
        {"Who is the mother of Ash", "Reduce", "mother Ash", "Ash's mother is"},
        {"Who is the mother of the father of Ash", "Reduce", "mother father Ash", "The mother of Ash's father is"},
        {"What is the mother of the father of Ash", "Reduce", "mother father Ash", "Ash's father is"},
        {"Birch is the mother of Ash", "Assert", "mother Ash = Birch", ""},
        {"The mother of Ash is Birch", "Assert", "mother Ash = Birch", ""},
        {"The eye colour of Ash is Blue", "Assert", "colour eye Ash = Blue", ""},
        {"The eye colour of Ash Grey is Blue", "Assert", "colour eye AshGrey = Blue", ""},
        {"The mother of the father of Ash is the grandmother of Ash", "Assert", "mother father = grandmother", ""},
        {"The mother of the father of Ash is Cedar", "Assert", "mother father Ash = Cedar", ""},
        {"Tell me about height", "TellMeAbout", "height", "height"},
        {"Tell me about eye colour", "TellMeAbout", "eyecolour", "eye colour"},
        {"How tall is Ash", "SynonymReduce", "tall", "Ash"},
        {"Is Ash tall", "CharacteristicReduce", "Ash", "tall"},
        // A "#" in a slot word is never replaced again.
        {"What is the #2 of #1", "Reduce", "#2 #1", "#1 is"},
    };
    const std::string table = Templates::Initial();
    for (const Case& c : cases) {
        const auto fit = Templates::Find(table, c.sentence);
        ASSERT_TRUE(fit) << c.sentence;
        EXPECT_EQ(fit->cut, "") << c.sentence;
        EXPECT_EQ(fit->action, c.action) << c.sentence;
        EXPECT_EQ(fit->argument, c.argument) << c.sentence;
        EXPECT_EQ(fit->prefix, c.prefix) << c.sentence;
    }
}

// Slot words go in before the fields are split at commas, so a word holding one would be cut
// there and shift the fields: such a fit is refused, naming the word, whichever slot it fills.
TEST(Templates, ASlotWordWithACommaIsRefused)
{
    const std::string table = Templates::Initial();
    const std::pair<const char*, const char*> cases[] = {
        {"What colour is Ash,", "Ash,"},
        {"Birch,Tom is the mother of Elm", "Birch,Tom"},
        {"Who is the mother,father of Elm", "mother,father"},
        {"Tell me about eye ,colour", ",colour"},
    };
    for (const auto& [sentence, word] : cases) {
        const auto fit = Templates::Find(table, sentence);
        ASSERT_TRUE(fit) << sentence;
        EXPECT_EQ(fit->cut, word) << sentence;
        EXPECT_EQ(fit->action, "") << sentence;
        EXPECT_EQ(fit->argument, "") << sentence;
    }
    EXPECT_EQ(Templates::Refusal("Birch,Tom"), "I cannot take \"Birch,Tom\": a word may not hold a comma.");
    // A comma in a literal's place fits no template, as any other wrong literal.
    EXPECT_FALSE(Templates::Find(table, "What colour is, Ash"));
}

TEST(Templates, SentencesOfOtherLengthsOrWithoutTheRepeatedWordFitNone)
{
    const std::string table = Templates::Initial();
    for (const char* sentence : {"Ash", "Ash Birch", "a b c d e f g h i j", "a b c d e f g h i j k",
                                 "a b c d e f g h i j k l m",
                                 "The mother of the father of Ash is the grandmother of Elm", "Where is Ash now"})
        EXPECT_FALSE(Templates::Find(table, sentence)) << sentence;
    EXPECT_EQ(std::count(table.begin(), table.end(), '\r'), 15);
    EXPECT_EQ(table.substr(0, table.find('\r')), "What #1 is #2,Reduce,#1 #2,#2 is");
}

} // namespace

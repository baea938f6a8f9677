/*
 * Pins down the text helpers of StringRoutines with pairs of input and expected output: cutting
 * text into words and lines, telling the text of a number, and rewording run-together capitals for
 * reading. The tests share no state, and a failure in a table prints the text that caused it.
 */
#include "assistant/WordRoutines.h"

#include <gtest/gtest.h>

TEST(WordRoutines, LastWordIsTheTextAfterTheLastBlank)
{
    EXPECT_EQ(StringRoutines::LastWord("mother Tom = Anne"), "Anne");
    EXPECT_EQ(StringRoutines::LastWord("Anne"), "Anne");
    // Nothing follows the trailing blank, so the last word is empty, not Anne.
    EXPECT_EQ(StringRoutines::LastWord("mother Tom = Anne "), "");
    EXPECT_EQ(StringRoutines::LastWord(""), "");
}

TEST(WordRoutines, NumberQHoldsOnlyForTheDefaultTextOfANumber)
{
    struct Case { const char* text; bool number; };
    // Having a numeric value is not enough: 007 and 3.50 are refused because 7 and 3.5 would be
    // written back differently.
    const Case cases[] = {
        {"42", true},     {"0", true},      {"-7", true},     {"3.5", true},   {"12", true},
        {"1", true},      {"0.1", true},    {"007", false},   {"3.50", false}, {"12.0", false},
        {"1e3", false},   {"Tom", false},   {"Twelve", false}, {"", false},    {"+5", false},
        {"inf", false},   {"Inf", false},   {"nan", false},   {"1.", false},   {".5", false},
        {"12abc", false}, {"1e999", false},
    };
    for (const Case& c : cases) EXPECT_EQ(StringRoutines::NumberQ(c.text), c.number) << c.text;
}

TEST(WordRoutines, AssistantLinesSplitAtCrLfAndCrLfAlike)
{
    using Lines = std::vector<std::string>;
    EXPECT_EQ(StringRoutines::AssistantLines("a\rb\nc\r\nd"), (Lines{"a", "b", "c", "d"}));
    // Two carriage returns are two breaks and enclose an empty line, while the break that ends the
    // text opens no further line.
    EXPECT_EQ(StringRoutines::AssistantLines("a\r\rb\r"), (Lines{"a", "", "b"}));
    EXPECT_EQ(StringRoutines::AssistantLines(""), Lines{});
    EXPECT_EQ(StringRoutines::AssistantLines("\r\n"), Lines{""});
}

TEST(WordRoutines, WordsAreTheFieldsBetweenSingleBlanks)
{
    struct Case { const char* text; int words; const char* second; };
    const Case cases[] = {
        {"", 0, ""}, {"Ash", 1, ""}, {"mother Ash", 2, "Ash"}, {"a  b", 3, ""}, {" a", 2, "a"}, {"a ", 2, ""},
    };
    for (const Case& c : cases) {
        const std::vector<std::string_view> words = StringRoutines::SplitWords(c.text);
        EXPECT_EQ(StringRoutines::Words(c.text), c.words) << c.text;
        // Asserted, not expected, because words[1] below would read past the end of a shorter
        // vector.
        ASSERT_EQ(static_cast<int>(words.size()), c.words) << c.text;
        if (c.words >= 2) EXPECT_EQ(words[1], c.second) << c.text;
    }
    EXPECT_EQ(StringRoutines::SplitWords("a b").front(), "a");
}

TEST(WordRoutines, PrettyWordsGivesTheReadingFormOfRunTogetherCapitals)
{
    struct Case { const char* text; const char* pretty; };
    // A capital after a carriage return gets a blank before it, one after a blank gets no second;
    // DNA stays whole, but DNA? is split.
    const Case cases[] = {
        {"VeryTall", "very tall"}, {"Tall", "tall"},   {"AshGrey", "ash grey"}, {"Very Tall", "very tall"},
        {"DNA", "DNA"},            {"DNA?", "d n a?"}, {"", ""},               {"Blue\rRed\r", "blue\r red\r"},
        {"very tall?", "very tall?"},
    };
    for (const Case& c : cases) EXPECT_EQ(StringRoutines::PrettyWords(c.text), c.pretty) << c.text;
}

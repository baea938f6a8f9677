/*
 * Checks the assistant's table of facts: how facts are entered and looked up, which conjectures
 * are drawn from them, and how both are written out as text. Facts enter by two routes, typed as
 * single lines or laid out by Collect with value classes and bands, and several tests rest on the
 * difference. Conjectures are computed on request and kept in the table, where later lookups use
 * them, so a changed support shows only after another computation. Positions count from 1, and 0
 * means not found.
 */
#include "AssistantTestSupport.h"

#include "numerics/Arrays.h"
#include "numerics/Clustering.h"
#include "numerics/TextEquality.h"

#include <gtest/gtest.h>

#include <utility>

using namespace Assistant;

namespace {

using Facts = std::vector<std::pair<std::string, std::string>>; // case, value

// One function as collection from a data window leaves it: facts, value classes in level
// order, and for a numeric function its bands.
void Collect(DataRules& table, const std::string& function, const Facts& facts, const std::vector<std::string>& levels,
             std::shared_ptr<Clustering> bands = nullptr)
{
    // The lists filled here run in parallel, one entry per function, so a call appends to each of
    // them even when the function has no facts or no bands.
    Append(table.Functions, function);
    StringVector names, values;
    for (const auto& [name, value] : facts) {
        Append(names.Name, name);
        Append(values.Name, value);
    }
    Append(table.Names, names);
    Append(table.Values, values);
    auto classes = std::make_shared<StringVectors>(static_cast<int>(levels.size()));
    for (std::size_t k = 0; k < levels.size(); ++k) {
        // Classes count from 1, so levels[0] goes to entry 1. A level that no fact matches keeps
        // an empty class, and a fact whose value matches no level is in no class.
        classes->Name[k + 1] = levels[k];
        classes->Vector[k + 1] = std::make_shared<StringVector>();
        for (const auto& [name, value] : facts)
            if (Text::Equals(value, levels[k])) Append(classes->Vector[k + 1]->Name, name);
    }
    Append(table.Subsets, classes);
    Append(table.Categorical, bands == nullptr);
    Append(table.Clusters, bands);
}

std::shared_ptr<Clustering> Bands(std::vector<double> means)
{
    auto clustering = std::make_shared<Clustering>();
    // Means count from 1 as well, so entry 0 is a filler: the first mean given, say 1.5, becomes
    // number 1.
    means.insert(means.begin(), 0.0);
    clustering->CopyMeans(means);
    return clustering;
}

// In ascending order like the means passed to Bands, so that the fourth mean, 1.8, belongs to the
// fourth word, Tall.
const std::vector<std::string> HeightBands = {"VeryShort", "Short", "Average", "Tall", "VeryTall"};

// An absent list reads differently from an empty one, so a test that expects "" also checks that
// the list was created.
std::string Lines(const std::optional<StringVector>& v)
{
    if (!v) return "(absent)";
    std::string text;
    for (int i = 1; i <= v->Number(); ++i) text += (i > 1 ? "; " : "") + v->Name[i];
    return text;
}

std::string Value(const DataRules& table, const char* term) { return table.Reduce(*MakeTerm(term)); }

} // namespace

// The last word of a term is the case and the words before it are the function. "mother father
// Tom" is therefore found under "mother father", while "father Tom" has no fact and gives the
// empty text.
TEST(DataRules, LooksUpTheFirstFactIgnoringCase)
{
    DataRules table;
    table.AddFromString("height Tom = 1.80");
    table.AddFromString("height Tom = 1.90");
    table.AddFromString("mother father Tom = Ann");
    table.AddFromString("height Ann = Tall");
    struct Case { const char* term; const char* value; };
    const Case cases[] = {
        {"Height TOM", "1.80"}, {"height Bob", ""}, {"weight Tom", ""},
        {"mother father Tom", "Ann"}, {"father Tom", ""}, {"height Ann", "Tall"},
    };
    for (const Case& c : cases) EXPECT_EQ(Value(table, c.term), c.value) << c.term;
    EXPECT_EQ(table.StringReduce("mother father", "Tom"), "Ann");
    EXPECT_EQ(table.FunctionID(""), 0);
    EXPECT_EQ(table.FunctionID("HEIGHT"), 1);
}

// Blanks around the sign and between words do not matter. A line without a sign, or with no
// function word before the case, as in "Tom = Bob", adds no fact.
TEST(DataRules, FactTextsAreSplitAtTheFirstEqualsSign)
{
    DataRules table;
    table.AddFromString("sex Tom=Male");
    table.AddFromString("  sex   Ann  =  Female ");
    table.AddFromString("no sign here");
    table.AddFromString("Tom = Bob");
    EXPECT_EQ(table.ToString(), "sex Tom = Male\nsex Ann = Female\n");
}

// A number turns into a word only under a collected function that has bands: 1.83 lies nearest the
// mean 1.8, the fourth, hence Tall. The collected function sex has no bands and shoe is merely
// typed, so their numbers come back unchanged.
TEST(DataRules, NumericValuesOfCollectedNumericFunctionsBecomeBandWords)
{
    DataRules table;
    Collect(table, "height", {{"Ann", "Short"}}, HeightBands, Bands({1.5, 1.6, 1.7, 1.8, 1.9}));
    Collect(table, "sex", {{"Ann", "Female"}}, {"Female", "Male"});
    table.AddFromString("height Tom = 1.83");
    table.AddFromString("height Bob = 1.80");
    table.AddFromString("sex Tom = 1");
    table.AddFromString("shoe Tom = 42");
    table.AddFromString("shoe Ann = 40");
    EXPECT_EQ(Value(table, "height Tom"), "Tall");
    // A number is banded only if it is written as the program itself would write it; 1.80 has a
    // trailing zero, so it stays as typed.
    EXPECT_EQ(Value(table, "height Bob"), "1.80"); // not the default text of a number
    EXPECT_EQ(Value(table, "sex Tom"), "1");
    EXPECT_EQ(Value(table, "shoe Tom"), "42");
    EXPECT_EQ(Value(table, "shoe Ann"), "40");
    // The typed function shoe is not counted.
    EXPECT_EQ(table.CollectedFunctions(), 2);
}

// The beginning of the name decides, ignoring case: "agent" gets the words for age and "heights"
// those for height, while "ag" is too short and gets the general ones. Numbers outside 1 to 5 give
// the empty text.
TEST(DataRules, BandWordsFollowTheFunctionName)
{
    struct Case { const char* function; int k; const char* word; };
    const Case cases[] = {
        {"Age", 1, "VeryYoung"}, {"agent", 5, "VeryOld"}, {"heights", 2, "Short"}, {"ratio", 3, "Moderate"},
        {"rate", 4, "Fast"},     {"weight", 0, ""},       {"weight", 6, ""},       {"ag", 1, "VeryLow"},
    };
    for (const Case& c : cases) EXPECT_EQ(DataRules::Category(c.function, c.k), c.word) << c.function << c.k;
}

// Value classes and conjectures stay behind, and a fact added to the copy does not reach the
// source. Copying from an empty table clears the facts held before.
TEST(DataRules, CopyHoldsTheFactsOnly)
{
    DataRules table;
    Collect(table, "sex", {{"Tom", "Male"}}, {"Male"});
    table.SubsetConjectures();
    DataRules copy;
    copy.Copy(table);
    EXPECT_EQ(Value(copy, "sex Tom"), "Male");
    EXPECT_EQ(copy.CollectedFunctions(), 0);
    EXPECT_FALSE(copy.SConjectures.has_value());
    copy.AddFromString("sex Ann = Female");
    EXPECT_EQ(table.ToString(), "sex Tom = Male\n");
    DataRules empty;
    copy.Copy(empty);
    EXPECT_EQ(copy.NumberOfFunctions(), 0);
}

// Without a list of names the answer is 0. "Tom" and "tom" count as the same name, so the second
// of them is never the position returned.
TEST(DataRules, NameIDFindsTheFirstPosition)
{
    DataRules table;
    EXPECT_EQ(table.NameID("Tom"), 0);
    table.AllNames.emplace();
    for (const char* name : {"Ann", "Tom", "tom"}) Append(table.AllNames->Name, std::string(name));
    EXPECT_EQ(table.NameID("TOM"), 2);
    EXPECT_EQ(table.NameID("Bob"), 0);
}

TEST(SubsetConjectures, WorkedExampleAndAnswers)
{
    DataRules table;
    Collect(table, "sex", {{"Tom", "Male"}, {"Ann", "Female"}}, {"Male", "Female"});
    Collect(table, "height", {{"Tom", "Tall"}, {"Ann", "Tall"}}, HeightBands, Bands({1.5, 1.6, 1.7, 1.8, 1.9}));
    table.Support = 1;
    table.SubsetConjectures();
    // The cases of Male, {Tom}, and of Female, {Ann}, both lie within those of Tall, {Tom, Ann}.
    // Tall lies within neither, so nothing is concluded about sex.
    EXPECT_EQ(Lines(table.SConjectures), "height (sex Male) = Tall; height (sex Female) = Tall");

    table.AddFromString("sex Bob = Male");
    // Bob was typed in after the conjectures were made, yet they apply to him through his sex. Joe
    // has no known sex, and no conjecture concludes anything about sex, so the next two lookups
    // stay empty.
    EXPECT_EQ(table.ConjectureReduce(*MakeTerm("height Bob")), "Tall");
    EXPECT_EQ(table.ConjectureReduce(*MakeTerm("height Joe")), "");
    EXPECT_EQ(table.ConjectureReduce(*MakeTerm("sex Tom")), "");

    // Support is the least number of cases a condition's class must hold; Male and Female have one
    // each, so none is left.
    table.Support = 2;
    table.SubsetConjectures();
    EXPECT_EQ(Lines(table.SConjectures), "");
}

// "tom" and "Tom" are one case, so Red and Big include each other. With support 0 the empty class
// Blue also qualifies, and as an empty class it lies within Big.
TEST(SubsetConjectures, SupportZeroAndCaseInsensitiveInclusion)
{
    DataRules table;
    Collect(table, "colour", {{"tom", "Red"}}, {"Red", "Blue"});
    Collect(table, "size", {{"Tom", "Big"}}, {"Big"});
    table.Support = 1;
    table.SubsetConjectures();
    EXPECT_EQ(Lines(table.SConjectures), "size (colour Red) = Big; colour (size Big) = Red");
    table.Support = 0;
    table.SubsetConjectures();
    EXPECT_EQ(Lines(table.SConjectures),
              "size (colour Red) = Big; size (colour Blue) = Big; colour (size Big) = Red");
}

// Both facts are about Tom, so only the lack of value classes for colour keeps a conjecture from
// arising.
TEST(SubsetConjectures, OnlyCollectedFunctionsTakePart)
{
    DataRules table;
    Collect(table, "sex", {{"Tom", "Male"}}, {"Male"});
    table.AddFromString("colour Tom = Red"); // a typed fact: a function without value classes
    table.Support = 1;
    table.SubsetConjectures();
    EXPECT_EQ(Lines(table.SConjectures), "");
}

// The conjectures are set by hand to test the lookup alone. A blank in the concluded value does no
// harm: "Red Sox" comes back whole for Ann.
TEST(SubsetConjectures, ConditionValuesWithBlanksNeverApply)
{
    DataRules table;
    table.SConjectures.emplace();
    Append(table.SConjectures->Name, std::string("team (city New York) = Red Sox"));
    Append(table.SConjectures->Name, std::string("team (city Boston) = Red Sox"));
    table.AddFromString("city Tom = New York");
    table.AddFromString("city Ann = Boston");
    EXPECT_EQ(table.ConjectureReduce(*MakeTerm("team Tom")), "");
    EXPECT_EQ(table.ConjectureReduce(*MakeTerm("team Ann")), "Red Sox");
}

TEST(FunctionConjectures, WorkedExampleGivesOneConjectureAndOnePrediction)
{
    DataRules table;
    for (const char* fact : {"father Tom = Bob", "father Ann = Bob", "father Bob = Joe", "grandfather Tom = Joe"})
        table.AddFromString(fact);
    table.FunctionConjectures();
    // Without the list of known cases there is nothing to compare over, and both lists come out
    // empty but present.
    EXPECT_EQ(Lines(table.FConjectures), "");
    EXPECT_EQ(Lines(table.Predictions), "");

    table.AllNames.emplace();
    for (const char* name : {"Tom", "Ann", "Bob", "Joe"}) Append(table.AllNames->Name, std::string(name));
    table.FunctionConjectures();
    // Taking father twice leads from Tom over Bob to Joe, which agrees with the one grandfather
    // fact. It also leads from Ann to Joe, where grandfather has no fact, and this gap becomes the
    // prediction.
    EXPECT_EQ(Lines(table.FConjectures), "grandfather = father father");
    EXPECT_EQ(Lines(table.Predictions), "grandfather Ann = Joe");
    EXPECT_EQ(table.ConjectureReduce(*MakeTerm("grandfather Ann")), "Joe");
    // Two entries are the functions themselves and the third is their only composition with a
    // value; "grandfather father", for one, gives nothing for any case.
    ASSERT_EQ(UBound(table.FValues), 3);
    EXPECT_EQ(table.FValues[3].Name, "father father");
}

// Two functions are conjectured equal if they agree on at least one known case and differ on none.
// In the second row they agree on Tom, ignoring case, and the value missing for Ann is predicted;
// in the third Ann's values differ, which rules the conjecture out.
TEST(FunctionConjectures, AgreementAndDisagreement)
{
    struct Case { std::vector<const char*> facts; const char* conjectures; const char* predictions; };
    const Case cases[] = {
        {{"f Tom = Red", "g Ann = Red"}, "", ""},                          // no case in common
        {{"f Tom = Red", "g Tom = red", "f Ann = Blue"}, "f = g", "g Ann = Blue"},
        {{"f Tom = Red", "g Tom = Red", "f Ann = Blue", "g Ann = Green"}, "", ""},
        {{"f Zed = Red", "g Zed = Red"}, "", ""},                          // Zed is no known case
    };
    for (const Case& c : cases) {
        DataRules table;
        for (const char* fact : c.facts) table.AddFromString(fact);
        table.AllNames.emplace();
        for (const char* name : {"Tom", "Ann"}) Append(table.AllNames->Name, std::string(name));
        table.FunctionConjectures();
        EXPECT_EQ(Lines(table.FConjectures), c.conjectures) << c.facts.size();
        EXPECT_EQ(Lines(table.Predictions), c.predictions) << c.facts.size();
    }
}

// Facts are grouped by function in the order the functions first appeared, and within a function
// they keep their order of entry. A repeated fact is kept.
TEST(DataRulesText, FactLines)
{
    DataRules table;
    EXPECT_EQ(table.ToString(), "");
    table.AddFromString("sex Tom = Male");
    table.AddFromString("height Tom = Tall");
    table.AddFromString("sex Ann = Female");
    table.AddFromString("sex Tom = Male");
    EXPECT_EQ(table.ToString(), "sex Tom = Male\nsex Ann = Female\nsex Tom = Male\nheight Tom = Tall\n");
}

TEST(DataRulesText, TheoryTextWorkedExample)
{
    DataRules table;
    Collect(table, "sex", {{"Tom", "Male"}, {"Ann", "Female"}}, {"Male", "Female"});
    Collect(table, "height", {{"Tom", "Tall"}, {"Ann", "Tall"}}, HeightBands, Bands({1.5, 1.6, 1.7, 1.8, 1.9}));
    table.Support = 1;
    table.SubsetConjectures();
    // The discrete types list only values that occur in facts, so height has Tall alone and not
    // its five bands. The signatures are written twice, and the text is compared exactly, order
    // and blanks included.
    EXPECT_EQ(table.DidoreviString(),
              "sexMaleheightTall_rule \"(x,Male) : sex ==> (x,Tall) : height\"\n"
              "sexFemaleheightTall_rule \"(x,Female) : sex ==> (x,Tall) : height\"\n"
              "data person = Tom | Ann \n"
              "data sex_discrete = Male | Female \n"
              "data height_discrete = Tall \n"
              "sex :: person -> sex_discrete\n"
              "height :: person -> height_discrete\n"
              "sex :: person -> sex_discrete\n"
              "height :: person -> height_discrete\n"
              "sex_def \"sex== {(Tom, Male), (Ann, Female)}\"\n"
              "height_def \"height== {(Tom, Tall), (Ann, Tall)}\"\n");
}

// Covers an empty table, a collected function without facts and a typed function. "Tall" and
// "tall" give one discrete value in its first spelling, while the definition keeps each fact as
// typed.
TEST(DataRulesText, TheoryTextEdgeCases)
{
    DataRules table;
    EXPECT_EQ(table.DidoreviString(), "data person \n");

    table.SConjectures.emplace();
    Append(table.SConjectures->Name, std::string("team (city New York) = Red"));
    Collect(table, "f", {}, {});
    table.AddFromString("city Tom = Tall");
    table.AddFromString("city Ann = tall");
    EXPECT_EQ(table.DidoreviString(),
              "city NewYorkteamRed_rule \"(x,York) : city New ==> (x,Red) : team\"\n"
              "data person \n"
              "data f_discrete \n"
              "data city_discrete = Tall \n"
              "f :: person -> f_discrete\n"
              "city :: person -> city_discrete\n"
              "f :: person -> f_discrete\n"
              "city :: person -> city_discrete\n"
              "f_def \"f==}\"\n"
              "city_def \"city== {(Tom, Tall), (Ann, tall)}\"\n");
}

TEST(FunctionConjectures, VectorsTakeTheFirstNamePositionAndTheLastFact)
{
    DataRules table;
    for (const char* fact : {"f Tom = Red", "f Tom = Blue", "f Ann = Green", "g Ann = Tom"}) table.AddFromString(fact);
    table.AllNames.emplace();
    for (const char* name : {"Tom", "Ann", "tom"}) Append(table.AllNames->Name, std::string(name));
    table.ComposeFunctions(2);
    ASSERT_EQ(UBound(table.FValues), 3);
    EXPECT_EQ(table.FValues[1].Name, "f");
    // The later fact for Tom, Blue, overwrites Red at position 1. The third name, "tom", is found
    // at position 1 as well, so its own place stays empty.
    EXPECT_EQ(Lines(table.FValues[1].Values), "Blue; Green; ");
    // Composition looks a case up through the facts, which answer with the first fact.
    EXPECT_EQ(table.FValues[3].Name, "f g");
    // g takes Ann to Tom and f takes Tom to Red, so only Ann's position, the second, is filled.
    EXPECT_EQ(Lines(table.FValues[3].Values), "; Red; ");
}

// The two text forms of the facts table: fact lines, and the theory text (rules, the case
// type, value types, typings and definitions) for a proof assistant.
#include "assistant/DataRules.h"

#include "assistant/WordRoutines.h"
#include "numerics/Arrays.h"

namespace Assistant {

namespace {

// The platform's end of line; reading accepts CR, LF and CR-LF alike.
constexpr char EndOfLine = '\n';
constexpr char Quote = '"';

// Closes a list written with a two-character separator by dropping its last two characters.
void DropLastTwo(std::string& text) { text.resize(text.size() >= 2 ? text.size() - 2 : 0); }

// "fj (fi vk) = vl" as the rule "fivkfjvl_rule "(x,vk) : fi ==> (x,vl) : fj"".
std::string RuleLine(const std::string& s)
{
    const std::size_t open = s.find('(');
    const std::size_t sign = s.find('=');
    const std::size_t close = s.find(')');
    const std::string fj = open != std::string::npos && open >= 1 ? s.substr(0, open - 1) : std::string();
    const std::string vl = sign != std::string::npos && sign + 2 <= s.size() ? s.substr(sign + 2) : std::string();
    std::string condition;
    if (open != std::string::npos && close != std::string::npos && close > open)
        condition = s.substr(open + 1, close - open - 1);
    const std::string vk = StringRoutines::LastWord(condition);
    const std::string fi = condition.size() > vk.size() ? condition.substr(0, condition.size() - vk.size() - 1) : "";
    return fi + vk + fj + vl + "_rule " + Quote + "(x," + vk + ") : " + fi + " ==> (x," + vl + ") : " + fj + Quote +
           EndOfLine;
}

} // namespace

std::string DataRules::ToString() const
{
    std::string text;
    for (int k = 1; k <= NumberOfFunctions(); ++k)
        for (int j = 1; j <= Names[k].Number(); ++j)
            text += Functions[k] + " " + Names[k].Name[j] + " = " + Values[k].Name[j] + EndOfLine;
    return text;
}

// A table without conjectures has no rule lines, and one without functions an empty case
// line.
std::string DataRules::DidoreviString() const
{
    std::string text;
    if (SConjectures)
        for (int s = 1; s <= SConjectures->Number(); ++s) text += RuleLine(SConjectures->Name[s]);

    text += "data person = ";
    if (NumberOfFunctions() >= 1)
        for (int j = 1; j <= Names[1].Number(); ++j) text += Names[1].Name[j] + " | ";
    DropLastTwo(text);
    text += EndOfLine;

    for (int k = 1; k <= NumberOfFunctions(); ++k) {
        text += "data " + Functions[k] + "_discrete = ";
        const StringVector distinct = Values[k].Elements();
        for (int j = 1; j <= distinct.Number(); ++j) text += distinct.Name[j] + " | ";
        DropLastTwo(text);
        text += EndOfLine;
    }

    std::string typings;
    for (int k = 1; k <= NumberOfFunctions(); ++k)
        typings += Functions[k] + " :: person -> " + Functions[k] + "_discrete" + EndOfLine;
    text += typings + typings;

    for (int k = 1; k <= NumberOfFunctions(); ++k) {
        text += Functions[k] + "_def " + Quote + Functions[k] + "== {";
        for (int j = 1; j <= Names[k].Number(); ++j) text += "(" + Names[k].Name[j] + ", " + Values[k].Name[j] + "), ";
        DropLastTwo(text);
        text += std::string("}") + Quote + EndOfLine;
    }
    return text;
}

} // namespace Assistant

/*
 * Turns what the fact table holds about one function into English sentences, and finds the nearest
 * element in a list of numbers. TellMeAbout looks the name up, then adds the count, the bands and
 * a ConjectureLine for each subset conjecture that opens with the name. The belief set arrives as
 * a const reference and is only read. The nearest-element search shares nothing with the rest.
 */
#include "assistant/window/Description.h"

#include "assistant/Equations.h"
#include "assistant/WordRoutines.h"
#include "numerics/Clustering.h"
#include "numerics/TextEquality.h"

namespace Description {
namespace {

constexpr char EndOfLine = '\r';

// "I think that X is value when function is value." for a conjecture "X (f v) = value".
std::string ConjectureLine(std::string_view name, const std::string& conjecture)
{
    using StringRoutines::PrettyWords;
    const std::size_t sign = conjecture.find('=');
    // The value starts two characters after the sign, past "= ". In "size (colour red) = large"
    // the sign is at 18 and the value runs from 20. A text that ends before that point gives an
    // empty value, since substr throws on a start beyond the end.
    const std::string value = sign == std::string::npos || sign + 2 > conjecture.size() ? std::string()
                                                                                         : conjecture.substr(sign + 2);
    const std::size_t open = conjecture.find('(');
    const std::size_t close = conjecture.find(')');
    const std::string condition =
        open == std::string::npos || close == std::string::npos || close < open ? std::string()
                                                                                : conjecture.substr(open + 1, close - open - 1);
    // In that example the condition is "colour red": its last word, "red", is the value, and the
    // 10 - 3 - 1 = 6 characters before the space are the function, "colour".
    const std::string conditionValue = StringRoutines::LastWord(condition);
    const std::string conditionFunction =
        condition.size() > conditionValue.size() ? condition.substr(0, condition.size() - conditionValue.size() - 1) : "";
    return "I think that " + std::string(name) + " is " + PrettyWords(value) + " when " + conditionFunction + " is " +
           PrettyWords(conditionValue) + "." + EndOfLine;
}

} // namespace

std::string TellMeAbout(const Assistant::Equations& beliefs, std::string_view name)
{
    if (Assistant::Lexicon::Entity(name)) return {};
    const Assistant::DataRules& facts = beliefs.Data;
    const int id = facts.FunctionID(name);
    if (id < 1) return "I don't know anything about " + std::string(name) + ".";
    const auto at = static_cast<std::size_t>(id);
    std::string text = "I have " + std::to_string(facts.Names[at].Number()) + " observations about " + std::string(name) +
                       "." + EndOfLine;
    // Only functions collected from a data window have bands; one from an assertion has none.
    const bool banded = id <= facts.CollectedFunctions() && !facts.Categorical[at] && facts.Clusters[at];
    if (banded) {
        // Bands count from 1, so five of them make six elements and k = 5; 1 to 4 are written with
        // commas and the last after "and".
        const int k = static_cast<int>(facts.Clusters[at]->Means.size()) - 1;
        text += "Values are split into ";
        for (int i = 1; i < k; ++i)
            text += StringRoutines::PrettyWords(Assistant::DataRules::Category(name, i)) + ", ";
        text += "and " + StringRoutines::PrettyWords(Assistant::DataRules::Category(name, k)) + "." + EndOfLine;
    }
    if (facts.SConjectures) {
        // The " (" closes the name, so that asking about "size" does not pick up conjectures on
        // "sizes".
        const std::string opening = std::string(name) + " (";
        for (int c = 1; c <= facts.SConjectures->Number(); ++c) {
            const std::string& conjecture = facts.SConjectures->Name[static_cast<std::size_t>(c)];
            if (conjecture.size() >= opening.size() && Text::Equals(std::string_view(conjecture).substr(0, opening.size()), opening))
                text += ConjectureLine(name, conjecture);
        }
    }
    return text;
}

int Category(const std::vector<double>& values, double x)
{
    int position = 1;
    double best = (x - values[1]) * (x - values[1]);
    for (std::size_t i = 2; i < values.size(); ++i) {
        // Squares order the elements as distances would. For 2, 5, 9 and x = 7 they are 25, 4 and
        // 4; the strict comparison keeps position 2.
        const double d = (x - values[i]) * (x - values[i]);
        if (d < best) {
            best = d;
            position = static_cast<int>(i);
        }
    }
    return position;
}

} // namespace Description

#include "assistant/window/Templates.h"

#include "assistant/WordRoutines.h"
#include "numerics/TextEquality.h"

#include <array>
#include <vector>

namespace Templates {
namespace {

// The slots 0 to 9; a "#" before a character that is no digit names slot 0.
using Slots = std::array<std::string, 10>;

int SlotNumber(std::string_view word)
{
    const char c = word.size() > 1 ? word[1] : '\0';
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

bool Fits(std::string_view pattern, std::string_view sentence, Slots& slots)
{
    const std::vector<std::string_view> s = StringRoutines::SplitWords(sentence);
    const std::vector<std::string_view> p = StringRoutines::SplitWords(pattern);
    if (s.size() != p.size()) return false;
    for (std::size_t j = 0; j < s.size(); ++j) {
        if (Text::Equals(s[j], p[j])) continue;
        if (p[j].empty() || p[j][0] != '#') return false;
        std::string& slot = slots[static_cast<std::size_t>(SlotNumber(p[j]))];
        if (!slot.empty() && !Text::Equals(slot, s[j])) return false;
        slot = std::string(s[j]);
    }
    return true;
}

// Every "#" and digit of the text becomes the word of that slot; the words put in are not
// read again. cut receives the first word put in that holds a comma.
std::string PutIn(std::string_view text, const Slots& slots, std::string& cut)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '#' && next >= '0' && next <= '9') {
            const std::string& word = slots[static_cast<std::size_t>(next - '0')];
            if (cut.empty() && word.find(',') != std::string::npos) cut = word;
            result += word;
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

std::vector<std::string> Fields(std::string_view text)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        fields.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

} // namespace

std::string Initial()
{
    static const char* const lines[] = {
        "What #1 is #2,Reduce,#1 #2,#2 is",
        "What #1 is #2 #3,Reduce,#1 #2#3,#2 #3 is",
        "What is the #1 of #2,Reduce,#1 #2,#2 is",
        "What is the #1 of the #2 of #3,Reduce,#1 #2 #3,#3's #2 is",
        "Who is the #1 of #2,Reduce,#1 #2,#2's #1 is",
        "Who is the #1 of the #2 of #3,Reduce,#1 #2 #3,The #1 of #3's #2 is",
        "The #1 of #2 is #3,Assert,#1 #2 = #3",
        "#1 is the #2 of #3,Assert,#2 #3 = #1",
        "Tell me about #1,TellMeAbout,#1,#1",
        "Tell me about #1 #2,TellMeAbout,#1#2,#1 #2",
        "How #1 is #2,SynonymReduce,#1,#2",
        "The #1 #2 of #3 is #4,Assert,#2 #1 #3 = #4",
        "The #1 #2 of #3 #5 is #4,Assert,#2 #1 #3#5 = #4",
        "The #1 of the #2 of #3 is the #4 of #3,Assert,#1 #2 = #4",
        "The #1 of the #2 of #3 is #4,Assert,#1 #2 #3 = #4",
        "Is #1 #2,CharacteristicReduce,#1,#2",
    };
    std::string table;
    for (const char* line : lines) {
        if (!table.empty()) table += '\r';
        table += line;
    }
    return table;
}

std::optional<Fit> Find(std::string_view table, std::string_view sentence)
{
    // A slot bound by a template that then fails keeps its word for the later ones.
    Slots slots;
    for (const std::string& line : StringRoutines::AssistantLines(table)) {
        const std::size_t comma = line.find(',');
        const std::string_view pattern = std::string_view(line).substr(0, comma);
        if (!Fits(pattern, sentence, slots)) continue;
        // The slot words are put in before the fields are split at commas, so a word with a
        // comma would be cut there, and the fit is refused.
        Fit fit;
        const std::string rest =
            comma == std::string::npos ? std::string() : PutIn(line.substr(comma + 1), slots, fit.cut);
        if (!fit.cut.empty()) return fit;
        const std::vector<std::string> fields = Fields(rest);
        fit.action = fields[0];
        if (fields.size() > 1) fit.argument = fields[1];
        if (fields.size() > 2) fit.prefix = fields[2];
        return fit;
    }
    return std::nullopt;
}

std::string Refusal(const std::string& cut) { return "I cannot take \"" + cut + "\": a word may not hold a comma."; }

} // namespace Templates

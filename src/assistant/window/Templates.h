#pragma once
// The sentence templates of the assistant: English sentence shapes of literal words and
// numbered slots ("#1"), each with an action, the action's argument and an answer prefix
// built from the words the slots took. The table is text, one template a line:
// pattern, action, argument and (for questions) answer prefix, joined by commas.
#include <optional>
#include <string>
#include <string_view>

namespace Templates {

// The sixteen templates the window starts with, lines joined by CR.
std::string Initial();

struct Fit {
    std::string action;
    std::string argument;
    std::string prefix;
    // A slot word holding a comma, which the fields would be cut at: the fit is refused and
    // the other fields are empty.
    std::string cut;
};

// The first template of the table that the sentence fits, its slot references put in from
// the template's own text in one pass; none when no template fits.
std::optional<Fit> Find(std::string_view table, std::string_view sentence);

// The answer to a refused fit, naming the word with the comma.
std::string Refusal(const std::string& cut);

} // namespace Templates

#pragma once
// Statements taken as beliefs: weighed against the belief set first, then added and the set
// completed. The answers are the assistant's own sentences.
#include <memory>
#include <string>
#include <string_view>

namespace Assistant {
class Equations;
}

namespace Assertions {

inline constexpr std::string_view NoVerb = "Sentence has no verb";
inline constexpr std::string_view Known = "I already know that.";
inline constexpr std::string_view Unbelievable = "I cannot believe that.";
inline constexpr std::string_view Okay = "Okay";

// "Sentence has no verb" without "=" or "≠" (or with a side without words); "I already know that." when the sides reduce
// to the same term; "I cannot believe that." when they reduce to two entity words, or when
// the completed set would be inconsistent; otherwise the statement joins a completed copy
// of the beliefs, which replaces them, and the answer is "Okay".
std::string Assert(std::unique_ptr<Assistant::Equations>& beliefs, std::string_view sentence);
// Adds the statement and completes the set without weighing it.
std::string AssertSentence(Assistant::Equations& beliefs, std::string_view sentence);
// The Beliefs text of a belief set: its equations, then its deduced facts.
std::string BeliefsText(const Assistant::Equations& beliefs);

} // namespace Assertions

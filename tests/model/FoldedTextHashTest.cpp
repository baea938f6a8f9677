// The hash of UTF-8 bytes that takes A-Z as a-z: texts equal under the system's text
// equality hash alike, at every length and position of the letters, and nothing else is
// folded (the neighbours of A-Z, and bytes of other letters whose low seven bits are A-Z).
#include "model/HashSlots.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unordered_set>

namespace {

std::string Folded(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

TEST(FoldedTextHash, TextsEqualIgnoringTheCaseOfAToZHashAlikeAndNoOthers)
{
    // Each byte beside another that differs from it by 0x20 alone, so that folding the
    // wrong one makes them hash alike.
    const std::string neighbours[][2] = {{"A", "a"}, {"Z", "z"}, {"@", "`"}, {"[", "{"}, {"\xC1", "\xE1"}, {"\xDA", "\xFA"}};
    const std::string alphabet = "AMZamz@[`{09 \xC1\xDA\xE1\xFA";
    std::mt19937_64 random(20261217);
    for (std::size_t length = 1; length <= 40; ++length) {
        SCOPED_TRACE(length);
        for (int trial = 0; trial < 20; ++trial) {
            std::string text(length, ' ');
            for (char& c : text) c = alphabet[random() % alphabet.size()];
            EXPECT_EQ(HashSlots::FoldedText(text), HashSlots::FoldedText(Folded(text))) << text;
            const std::size_t at = random() % length;
            for (const auto& pair : neighbours) {
                std::string one = text;
                std::string other = text;
                one[at] = pair[0][0];
                other[at] = pair[1][0];
                const bool equal = Folded(one) == Folded(other);
                EXPECT_EQ(HashSlots::FoldedText(one) == HashSlots::FoldedText(other), equal) << one << " " << other;
            }
        }
    }
    EXPECT_NE(HashSlots::FoldedText(""), HashSlots::FoldedText(std::string(1, '\0')));
}

TEST(FoldedTextHash, IdentifiersSpreadOverTheSlotsHalfOfTheHash)
{
    // The table keeps the low 32 bits: among 100,000 keys about one pair is expected to share them.
    std::unordered_set<std::uint32_t> halves;
    const int keys = 100000;
    for (int i = 1; i <= keys; ++i) halves.insert(static_cast<std::uint32_t>(HashSlots::FoldedText("case" + std::to_string(i))));
    EXPECT_GE(halves.size(), static_cast<std::size_t>(keys - 5));
}

} // namespace

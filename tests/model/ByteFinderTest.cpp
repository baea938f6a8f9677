// The byte finder finds what a plain search finds, at each width it scans: on texts of every
// length around its 64-byte chunks, with a sought byte at every place, asked from every place
// in turn, and on long texts of mixed bytes read field by field as the reader reads them and
// asked from random places, back as well as on.
#include "model/ByteFinder.h"
#include "model/ScanWidths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

// The first of the sought bytes at or after from, as a plain search finds it.
std::size_t Searched(std::string_view text, std::string_view sought, std::size_t from)
{
    const std::size_t at = from <= text.size() ? text.find_first_of(sought, from) : std::string_view::npos;
    return at == std::string_view::npos ? text.size() : at;
}

TEST(ByteFinder, FindsWhatSearchesWould)
{
    ModelTest::AtEachScanWidth([] {
        // One sought byte alone in a text of plain letters, at every place.
        const std::string tabs = "\t\r\n";
        for (std::size_t length = 0; length <= 130; ++length)
            for (const char byte : tabs)
                for (std::size_t at = 0; at < length; ++at) {
                    std::string text(length, 'x');
                    text[at] = byte;
                    ByteFinder finder(text, tabs[0], tabs[1], tabs[2]);
                    for (std::size_t from = 0; from <= length + 1; ++from)
                        EXPECT_EQ(finder.Next(from), Searched(text, tabs, from)) << testing::PrintToString(text) << " from " << from;
                    if (testing::Test::HasFailure()) return;
                }
        // Long texts of mixed bytes (others too, near and far from the sought ones), read
        // field by field, and from random places, for each delimiter.
        std::mt19937 random(11);
        for (const std::string sought : {"\t\r\n", ",\r\n", " \r\n", ";\r\n"}) {
            const std::string alphabet = sought + std::string("x\x0b\x0c\x8d\xff|") + '\0';
            for (int round = 0; round < 20; ++round) {
                std::string text(std::uniform_int_distribution<std::size_t>(0, 3000)(random), 'x');
                for (char& c : text) c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
                ByteFinder finder(text, sought[0], sought[1], sought[2]);
                for (std::size_t from = 0; from <= text.size(); from = finder.Next(from) + 1)
                    ASSERT_EQ(finder.Next(from), Searched(text, sought, from)) << "a text of " << text.size() << " from " << from;
                // Stepped through from the start, each position after the last one given.
                std::size_t at = finder.Next(0);
                ASSERT_EQ(at, Searched(text, sought, 0));
                while (at < text.size()) {
                    const std::size_t next = finder.Following();
                    ASSERT_EQ(next, Searched(text, sought, at + 1)) << "a text of " << text.size() << " after " << at;
                    at = next;
                }
                EXPECT_EQ(finder.Following(), text.size());
                for (int jump = 0; jump < 200; ++jump) {
                    const std::size_t from = std::uniform_int_distribution<std::size_t>(0, text.size())(random);
                    const std::size_t found = finder.Next(from);
                    ASSERT_EQ(found, Searched(text, sought, from)) << "a text of " << text.size() << " from " << from;
                    const std::size_t after = std::min(found + 1, text.size() + 1);
                    ASSERT_EQ(finder.Following(), Searched(text, sought, after)) << "a text of " << text.size() << " after " << found;
                }
            }
        }
    });
}

} // namespace

// The ranks of texts found by their characters against a comparison sort under the text
// order (A-Z folded, then code by code, a text before a longer one it begins), on short
// lists and on lists long enough to be sorted on all cores.
#include "numerics/TextOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

char16_t Folded(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

int Compare(std::u16string_view a, std::u16string_view b)
{
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (Folded(a[i]) != Folded(b[i])) return Folded(a[i]) < Folded(b[i]) ? -1 : 1;
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

std::vector<std::uint32_t> ReferenceRanks(const std::vector<std::u16string_view>& texts)
{
    std::vector<std::uint32_t> order(texts.size()), ranks(texts.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return Compare(texts[a], texts[b]) < 0; });
    std::uint32_t rank = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && Compare(texts[order[i - 1]], texts[order[i]]) < 0) ++rank;
        ranks[order[i]] = rank;
    }
    return ranks;
}

std::vector<std::u16string_view> Views(const std::vector<std::u16string>& texts)
{
    return {texts.begin(), texts.end()};
}

TEST(TextOrder, RanksAreThoseOfTheComparisonSort)
{
    // Equal but for case, prefixes of one another, empty, codes above the letters and at the
    // top of UTF-16, characters beside A-Z that do not fold.
    const std::vector<std::u16string> cases = {u"b", u"A", u"a", u"", u"B", u"ab", u"aB", u"abc", u"ABC", u"abd", u"[", u"@",
                                               u"Z", u"z", u"\u00e9", u"\uffff", u"a\uffff", u"a\u0000", u"", u"abcdefg",
                                               u"ABCDEFG", u"abcdefh"};
    EXPECT_EQ(TextOrder::Ranks(Views(cases)), ReferenceRanks(Views(cases)));
    EXPECT_TRUE(TextOrder::Ranks({}).empty());
    EXPECT_EQ(TextOrder::Ranks({u"only"}), std::vector<std::uint32_t>{0});
}

TEST(TextOrder, LongListsWithACommonBeginningRankAsTheComparisonSort)
{
    std::mt19937 random(23);
    for (const std::size_t n : {3000u, 150000u}) {
        // Identifiers sharing a long beginning, some equal but for case, some of one another's
        // beginnings; and texts of few letters with many ties.
        std::vector<std::u16string> ids, short_;
        for (std::size_t i = 0; i < n; ++i) {
            std::u16string id = random() % 2 ? u"observation-0000" : u"OBSERVATION-0000";
            for (std::size_t k = random() % 7; k > 0; --k) id += static_cast<char16_t>(u'0' + random() % 10);
            ids.push_back(id);
            std::u16string s;
            for (std::size_t k = random() % 4; k > 0; --k) s += u"aAbB"[random() % 4];
            short_.push_back(s);
        }
        EXPECT_EQ(TextOrder::Ranks(Views(ids)), ReferenceRanks(Views(ids))) << n;
        EXPECT_EQ(TextOrder::Ranks(Views(short_)), ReferenceRanks(Views(short_))) << n;
    }
}

} // namespace

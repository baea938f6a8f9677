// The one-pass survey of a text tells what plain searches of it would, at each width it scans:
// on texts of every length around its 16- and 32-byte steps, with the bytes it looks for (and
// pairs of them) at every place, within a step and across two, and on a text surveyed piece
// by piece.
#include "model/TextSurvey.h"
#include "model/ScanWidths.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The survey as the searches define it.
TextSurvey Searched(std::string_view text)
{
    TextSurvey s;
    s.quote = text.find('"') != std::string_view::npos;
    s.doubleSpace = text.find("  ") != std::string_view::npos;
    s.cr = text.find('\r') != std::string_view::npos;
    s.lf = text.find('\n') != std::string_view::npos;
    s.tab = text.find('\t') != std::string_view::npos;
    s.comma = text.find(',') != std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        s.nonAscii |= static_cast<unsigned char>(text[i]) >= 0x80;
        s.nul |= text[i] == 0;
        if (text[i] == '\n' || (text[i] == '\r' && text.substr(i + 1, 1) != "\n")) ++s.breaks;
    }
    return s;
}

void ExpectSame(const TextSurvey& got, const TextSurvey& want, const std::string& text)
{
    SCOPED_TRACE(testing::PrintToString(text));
    EXPECT_EQ(got.quote, want.quote);
    EXPECT_EQ(got.doubleSpace, want.doubleSpace);
    EXPECT_EQ(got.cr, want.cr);
    EXPECT_EQ(got.lf, want.lf);
    EXPECT_EQ(got.tab, want.tab);
    EXPECT_EQ(got.comma, want.comma);
    EXPECT_EQ(got.nonAscii, want.nonAscii);
    EXPECT_EQ(got.nul, want.nul);
    EXPECT_EQ(got.breaks, want.breaks);
}

TEST(TextSurvey, TellsWhatSearchesWould)
{
    ModelTest::AtEachScanWidth([] {
        // Each sought byte or pair alone in a text of plain letters, at every place.
        const std::string sought[] = {"\"", "  ", "\r", "\n", "\r\n", "\n\r", "\t", ",", "\xC3\xA9", " ", "\r\r", std::string(1, '\0')};
        for (std::size_t length = 0; length <= 100; ++length)
            for (const std::string& bytes : sought)
                for (std::size_t at = 0; at + bytes.size() <= length; ++at) {
                    std::string text(length, 'x');
                    text.replace(at, bytes.size(), bytes);
                    ExpectSame(TextSurvey::Of(text), Searched(text), text);
                    if (HasFailure()) return;
                }
        // Long texts of mixed bytes, whose breaks are counted past the 255 steps a lane holds.
        const std::string allBreaks(10000, '\n');
        ExpectSame(TextSurvey::Of(allBreaks), Searched(allBreaks), "10000 LF");
        std::mt19937 random(7);
        const std::string alphabet = std::string("x \r\n\",\t\x80") + '\0';
        for (int round = 0; round < 50; ++round) {
            std::string text(std::uniform_int_distribution<std::size_t>(0, 20000)(random), 'x');
            for (char& c : text) c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
            ExpectSame(TextSurvey::Of(text), Searched(text), "a text of " + std::to_string(text.size()) + " mixed bytes");
        }
        // A text whose only pair of spaces, or only CR-LF, is cut in two by the pieces' end.
        for (const std::string text : {std::string("a b\n1 ") + " 2\n", std::string("a,b\r") + "\n1,2"})
            for (std::size_t cut = 0; cut <= text.size(); ++cut) {
                TextSurvey pieces;
                pieces.Append(std::string_view(text).substr(0, cut));
                pieces.Append(std::string_view(text).substr(cut));
                ExpectSame(pieces, Searched(text), "one pair cut at " + std::to_string(cut));
            }
        // Breaks counted part by part add up to the whole text's; a text surveyed in pieces, cut
        // anywhere (between a CR and its LF, between two spaces), is surveyed as a whole. The
        // text is long enough for whole steps of either width within a piece.
        std::string text;
        for (int copy = 0; copy < 6; ++copy) text += "a\r\nb\rc  \n\r\n\"";
        const TextSurvey whole = Searched(text);
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            EXPECT_EQ(CountBreaks(text, 0, cut) + CountBreaks(text, cut, text.size()), whole.breaks) << cut;
            for (std::size_t second = cut; second <= text.size(); ++second) {
                TextSurvey pieces;
                for (const std::string_view piece : {std::string_view(text).substr(0, cut), std::string_view(text).substr(cut, second - cut),
                                                     std::string_view(text).substr(second)})
                    pieces.Append(piece);
                ExpectSame(pieces, whole, "cut at " + std::to_string(cut) + " and " + std::to_string(second));
            }
        }
    });
}

} // namespace

// A sheet column kept typed: numbers as doubles where their text is recovered exactly,
// every other text as a code into the column's distinct texts.
#include "model/CategoricalColumn.h"
#include "model/CellColumn.h"
#include "model/NumberColumn.h"
#include "model/QtText.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Kind = CellColumn::Kind;

TEST(CellColumn, NumbersKeptOnlyWhereTheTextIsRecovered)
{
    struct Case {
        const char* text;
        Kind kind;
        double value;
    };
    const Case cases[] = {
        {"", Kind::Empty, 0},           {"1.5", Kind::Fixed, 1.5},       {"0.000258", Kind::Fixed, 0.000258},
        {"-0", Kind::Fixed, -0.0},      {"100000", Kind::Fixed, 1e5},    {"1e-05", Kind::Scientific, 1e-05},
        {"-8e-04", Kind::Scientific, -8e-04}, {"3e+10", Kind::Scientific, 3e10}, {"5.3e-05", Kind::Scientific, 5.3e-05},
        {"1.50", Kind::Text, 0},        {"007", Kind::Text, 0},          {"1,234", Kind::Text, 0},
        {"3E+10", Kind::Text, 0},       {"+1", Kind::Text, 0},           {".5", Kind::Text, 0},
        {"1e5", Kind::Text, 0},         {"0.1000000000000000055511151231257827", Kind::Text, 0},
        {"NA", Kind::Text, 0},          {"1e400", Kind::Text, 0},        {"\xC3\xA9", Kind::Text, 0},
    };
    CellColumn viaText;
    CellColumn viaBytes;
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        viaText.Append(text);
        viaBytes.AppendUtf8(c.text);
    }
    for (int r = 0; r < viaText.Size(); ++r) {
        const Case& c = cases[r];
        for (const CellColumn* column : {&viaText, &viaBytes}) {
            EXPECT_EQ(column->KindAt(r), c.kind) << c.text;
            EXPECT_EQ(column->Text(r), QString::fromUtf8(c.text)) << c.text;
            if (c.kind == Kind::Fixed || c.kind == Kind::Scientific) {
                EXPECT_EQ(column->Value(r), c.value) << c.text;
                EXPECT_EQ(std::signbit(column->Value(r)), std::signbit(c.value)) << c.text;
            }
        }
    }
}

TEST(CellColumn, EditsReorderingAndSharedTexts)
{
    CellColumn column = CellColumn::FromTexts({"a", "2.5", "a", "", "b"});
    EXPECT_EQ(column.Texts(), 2);
    EXPECT_EQ(column.Code(0), column.Code(2));
    column.Set(1, u"1.50");
    column.Set(0, u"7");
    column.Set(4, u"");
    EXPECT_EQ(column.KindAt(0), Kind::Fixed);
    EXPECT_EQ(column.Text(1), "1.50");
    EXPECT_EQ(column.KindAt(4), Kind::Empty);
    const CellColumn reordered = column.Reordered({4, 3, 2, 1, 0});
    QStringList texts;
    for (int r = 0; r < reordered.Size(); ++r) texts << reordered.Text(r);
    EXPECT_EQ(texts, QStringList({"", "", "a", "1.50", "7"}));
    column.Resize(7);
    EXPECT_EQ(column.Text(6), "");
    column.Set(9, u"out of range");
    EXPECT_EQ(column.Size(), 7);
}

// Whether a number text is kept as a number, against writing its value out (std::to_chars,
// shortest round trip) and comparing: texts of every length of digits, fixed, scientific
// and general, across the range of doubles from subnormal to huge, with signs and zeros.
TEST(CellColumn, NumberKindAgreesWithTheShortestWrittenForms)
{
    std::setlocale(LC_NUMERIC, "C"); // strtod and snprintf as the C locale reads and writes
    std::mt19937_64 random(20261214);
    std::uniform_int_distribution<int> exponent(-330, 310);
    std::uniform_int_distribution<int> digits(1, 18);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    auto written = [](double v, std::chars_format format) {
        char buffer[400];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v, format).ptr;
        return std::string(buffer, end);
    };
    std::vector<std::string> texts = {"0", "-0", "0.0", "00", "00.5", "-00", "0.5", "-0.5", "1.", "1.e+05", "1e+5",
                                      "1e+005", "1e+100", "9.99e+22", "9.99e+23", "1e-22", "1e-23", "1.5e-22",
                                      "0e+00", "-0e+00", "1e+00", "100000", "1e+05", "123456789012345",
                                      "1234567890123456", "12345678901234567", "1000000000000000000000000",
                                      "999999999999999983222784", "2.2250738585072014e-308", "4.9e-324", "5e-324",
                                      "0.0000000000000000000001", "0.00000000000000000000001", "123456789012345.5",
                                      "12345678.12345678", "1234567.12345678", "100000000000000000000",
                                      "0.00662110492742297", "4.03480869971663e-05", "4.034808699716631e-05",
                                      "18446744073709551617", "1844674407370955161.7", "1.8446744073709551617e+05"};
    char buffer[64];
    for (int i = 0; i < 4000; ++i) {
        const int e = exponent(random);
        const double v = (random() % 2 ? -1.0 : 1.0) * mantissa(random) * std::pow(10.0, e);
        const int p = digits(random);
        for (const char* format : {"%.*g", "%.*e"}) {
            std::snprintf(buffer, sizeof buffer, format, p, v);
            texts.emplace_back(buffer);
        }
        if (std::fabs(v) < 1e20 && std::fabs(v) > 1e-20) {
            std::snprintf(buffer, sizeof buffer, "%.*f", p, v);
            texts.emplace_back(buffer);
        }
        texts.push_back(written(v, std::chars_format::fixed));
        texts.push_back(written(v, std::chars_format::scientific));
    }
    for (const std::string& text : texts) {
        if (text.size() > 40) continue;
        const double v = std::strtod(text.c_str(), nullptr);
        Kind expected = Kind::Text;
        if (std::isfinite(v) && text == written(v, std::chars_format::fixed)) expected = Kind::Fixed;
        else if (std::isfinite(v) && text == written(v, std::chars_format::scientific)) expected = Kind::Scientific;
        double value = 0.0;
        EXPECT_EQ(CellColumn::KindOfText(QString::fromStdString(text), value), expected) << text;
        CellColumn bytes;
        bytes.AppendUtf8(text);
        EXPECT_EQ(bytes.KindAt(0), expected) << text;
        if (expected == Kind::Text) continue;
        EXPECT_EQ(bytes.Text(0).toStdString(), text);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(bytes.Value(0)), std::bit_cast<std::uint64_t>(v)) << text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(v)) << text;
    }
}

// A number set as itself is the cell its shortest round-trip text (std::to_chars) makes when
// set as text: the same kind, value to the bit and text, for whole numbers either side of
// the lengths where the scientific form becomes shorter ("1e+05"), up to 2^53 and past it,
// fractions, subnormal and huge values, both zeros and random bit patterns; a value that is
// not finite leaves the cell empty.
TEST(CellColumn, ANumberSetAsItselfIsTheCellItsShortestTextMakes)
{
    std::vector<double> values = {0.0, -0.0, 1, -1, 9, 10, 99999, 100000, -100000, 100001, 120000, 1200000,
                                  1230000, 12300000, 1234500000, 999999999999999, 1e15, 123456789012345,
                                  9007199254740991.0, 9007199254740992.0, 9007199254740994.0, 1e16, 1e21, 1e22, 1e23,
                                  1.5, 0.5, 12345.5, 1e-5, 0.0001, 5e-324, 2.2250738585072014e-308,
                                  1.7976931348623157e308, -1e300, std::nan(""), INFINITY, -INFINITY};
    const int nan = static_cast<int>(values.size()) - 3;
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 3000; ++i) values.push_back(std::bit_cast<double>(random()));
    for (int i = 0; i < 3000; ++i) {
        // Whole numbers of 1 to 17 digits, many ending in zeros.
        double whole = static_cast<double>(random() % 100000 + 1);
        for (int zeros = static_cast<int>(random() % 13); zeros > 0; --zeros) whole *= 10;
        values.push_back(random() % 2 ? whole : -whole);
    }
    CellColumn set(static_cast<int>(values.size()));
    CellColumn written(static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int row = static_cast<int>(i);
        set.SetNumber(row, values[i]);
        char buffer[64];
        const char* end = std::isfinite(values[i]) ? std::to_chars(buffer, buffer + sizeof buffer, values[i]).ptr : buffer;
        written.Set(row, QString::fromLatin1(buffer, end - buffer));
    }
    for (int row = 0; row < set.Size(); ++row) {
        ASSERT_EQ(set.KindAt(row), written.KindAt(row)) << written.Text(row).toStdString();
        EXPECT_EQ(set.Text(row), written.Text(row));
        EXPECT_EQ(std::bit_cast<std::uint64_t>((*set.Numbers())[static_cast<std::size_t>(row) + 1]),
                  std::bit_cast<std::uint64_t>((*written.Numbers())[static_cast<std::size_t>(row) + 1]))
            << written.Text(row).toStdString();
    }
    EXPECT_EQ(set.KindAt(7), Kind::Scientific); // 100000 as "1e+05"
    EXPECT_EQ(set.KindAt(nan), Kind::Empty);
}

// A cell copied from another row is that row's cell as kept: a text by its code, a number by
// its value; a holder of the column's arrays keeps what it was given.
TEST(CellColumn, ACellCopiedFromAnotherRowKeepsItsCodeAndNumber)
{
    CellColumn column = CellColumn::FromTexts({"2.50", "7", "", "", "x"});
    const std::shared_ptr<std::vector<double>> held = column.Numbers();
    const std::shared_ptr<std::vector<std::uint32_t>> codes = column.Codes();
    column.SetSameAs(2, 0);
    column.SetSameAs(3, 1);
    column.SetSameAs(4, 2);
    column.SetSameAs(1, 9); // no such row: nothing changes
    QStringList texts;
    for (int r = 0; r < column.Size(); ++r) texts << column.Text(r);
    EXPECT_EQ(texts, QStringList({"2.50", "7", "2.50", "7", "2.50"}));
    EXPECT_EQ(column.Texts(), 2);
    EXPECT_EQ(column.Code(4), column.Code(0));
    EXPECT_EQ(*column.Numbers(), (std::vector<double>{0, 2.5, 7, 2.5, 7, 2.5}));
    EXPECT_EQ(*held, (std::vector<double>{0, 2.5, 7, 0, 0, 0}));
    EXPECT_EQ(*codes, (std::vector<std::uint32_t>{0, 1, 0, 0, 0, 2}));
}

// Texts appended as bytes take one code per distinct text, whether they are ASCII, other
// letters, a text beginning with a byte-order mark or a prefix of another; the bytes need
// not outlive the appending.
TEST(CellColumn, AppendedBytesNumberTheirDistinctTexts)
{
    const std::string mark = "\xEF\xBB\xBF";
    const std::string e = "\xC3\xA9";
    const std::vector<std::string> cells = {"Z\xC3\xBCrich", "ab", "abc", "Z\xC3\xBCrich", mark + "ab", "ab",
                                            "abc", mark + "ab", "z\xC3\xBCrich", "a" + e + "b", "a" + e + "b"};
    const std::vector<int> codes = {1, 2, 3, 1, 4, 2, 3, 4, 5, 6, 6};
    CellColumn column;
    for (const std::string& cell : cells) {
        const std::string copy = cell; // gone before the next cell
        column.AppendUtf8(copy);
    }
    column.FinishAppending();
    ASSERT_EQ(column.Size(), static_cast<int>(cells.size()));
    for (int r = 0; r < column.Size(); ++r) EXPECT_EQ(column.Code(r), codes[static_cast<std::size_t>(r)]) << r;
    EXPECT_EQ(column.Texts(), 6);
    EXPECT_EQ(column.TextOfCode(1), u"Zürich");
    EXPECT_EQ(column.TextOfCode(4), QString(QChar(0xFEFF)) + QStringLiteral("ab"));
    EXPECT_EQ(column.TextOfCode(6), u"aéb");
}

// The column the cells make appended a block at a time (read from rows of several
// columns), against appending each one's text; a holder of the arrays between blocks keeps
// what it was given.
void ExpectBlocksMakeTheColumnOfTheTexts(const std::vector<std::string>& cells)
{
    CellColumn expected;
    for (const std::string& text : cells) expected.Append(QString::fromStdString(text));
    const std::size_t stride = 3;
    std::vector<std::string_view> rows(cells.size() * stride);
    for (std::size_t r = 0; r < cells.size(); ++r) rows[r * stride + 1] = cells[r];
    for (const std::size_t block : {std::size_t{1}, std::size_t{5}, std::size_t{16}, std::size_t{17}, std::size_t{1000}, cells.size()}) {
        SCOPED_TRACE(block);
        CellColumn column;
        if (block == 1000) column.Reserve(cells.size());
        std::shared_ptr<std::vector<double>> heldNumbers;
        std::shared_ptr<std::vector<std::uint32_t>> heldCodes;
        std::vector<double> numbersHeld;
        std::vector<std::uint32_t> codesHeld;
        for (std::size_t begin = 0; begin < cells.size(); begin += block) {
            column.AppendUtf8Cells(rows.data() + begin * stride + 1, std::min(block, cells.size() - begin), stride);
            if (heldNumbers) {
                EXPECT_EQ(*heldNumbers, numbersHeld);
                EXPECT_EQ(*heldCodes, codesHeld);
                heldNumbers = nullptr;
                heldCodes = nullptr;
            } else if (column.Numbers() && column.Codes()) {
                heldNumbers = column.Numbers();
                heldCodes = column.Codes();
                numbersHeld = *heldNumbers;
                codesHeld = *heldCodes;
            }
        }
        column.FinishAppending();
        ASSERT_EQ(column.Size(), expected.Size());
        for (int r = 0; r < column.Size(); ++r) {
            ASSERT_EQ(column.KindAt(r), expected.KindAt(r)) << r;
            ASSERT_EQ(column.Text(r), expected.Text(r)) << r;
        }
        ASSERT_EQ(*column.TextList(), *expected.TextList());
        ASSERT_NE(column.Numbers(), nullptr);
        ASSERT_NE(column.Codes(), nullptr);
        EXPECT_EQ(*column.Codes(), *expected.Codes());
        for (std::size_t r = 0; r < column.Numbers()->size(); ++r)
            ASSERT_EQ(std::bit_cast<std::uint64_t>((*column.Numbers())[r]), std::bit_cast<std::uint64_t>((*expected.Numbers())[r])) << r;
    }
}

// A file's cells appended a block at a time make the column that appending each one's text
// makes: the same kinds, texts, numbers of every row and codes, whether the first number or
// the first text comes in the middle of a block (the numbers then hold what the texts
// before it begin with) or the column starts as an identifier, and whatever the blocks'
// sizes.
TEST(CellColumn, CellsAppendedInBlocksAreTheCellsAppendedOneByOne)
{
    const std::vector<std::string> pool = {"", "a", "A", "ab", "3kg", "1.50", "2.5", "-0", "1e-05", "NA",
                                           "\xC3\xA9", "0.00662110492742297", "4.03480869971663e-05", "007"};
    std::mt19937_64 random(20261216);
    std::vector<std::string> mixed;
    for (int i = 0; i < 3000; ++i) mixed.push_back(i % 3 == 0 ? "case" + std::to_string(i) : pool[random() % pool.size()]);
    const std::vector<std::string> textsFirst = {"x", "", "y", "12", "x", "2kg"};
    const std::vector<std::string> numbersFirst = {"5", "", "0.25", "word", "5", "9 lives"};
    const std::vector<std::string> identifiers = [] { // distinct at first: room is then made for a text per cell
        std::vector<std::string> texts;
        for (int i = 0; i < 1100; ++i) texts.push_back("case" + std::to_string(i));
        return texts;
    }();
    for (const std::vector<std::string>* start : {&textsFirst, &numbersFirst, &identifiers}) {
        std::vector<std::string> cells = *start;
        cells.insert(cells.end(), mixed.begin(), mixed.end());
        ExpectBlocksMakeTheColumnOfTheTexts(cells);
    }
}

// Whether a column knows that no two of its distinct texts are equal under the system's text
// equality: never claimed where two are (counted pair by pair), and known wherever every text
// came from appending bytes; a text kept in any other way leaves it unknown.
TEST(CellColumn, TextsKnownUnequalUnderTheTextEquality)
{
    std::vector<std::string> apart = {"Case1"};
    for (int i = 0; i < 1500; ++i) apart.push_back("x" + std::to_string(i));
    apart.push_back("case1");
    std::vector<std::string> manyDistinct = apart;
    manyDistinct.back() = "case2";
    const std::string mark = "\xEF\xBB\xBF";
    struct Case {
        const char* name;
        std::vector<std::string> cells;
        std::function<void(CellColumn&)> then;
        bool unequal;
    };
    const Case cases[] = {
        {"distinct, repeated", {"b", "a", "", "1.5", "c", "a", "b"}, nullptr, true},
        {"none", {"", "2"}, nullptr, true},
        {"case of a letter", {"a", "A"}, nullptr, false},
        {"case far apart", apart, nullptr, false},
        {"many distinct", manyDistinct, nullptr, true},
        {"case among numbers", {"1", "Word", "2.50", "wORD"}, nullptr, false},
        {"other letters' case not ignored", {"\xC3\xA9", "\xC3\x89", "\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89"}, nullptr, true},
        {"ASCII case beside other letters", {"\xC3\xA9t\xC3\xA9", "\xC3\xA9T\xC3\xA9"}, nullptr, false},
        {"malformed bytes read alike", {"\xFF", "\xFE"}, nullptr, false},
        {"the replacement character itself", {"\xEF\xBF\xBD", "x"}, nullptr, true},
        {"letters of two, three and four bytes", {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x81"}, nullptr, true},
        {"a repeated byte-order mark", {mark + "ab", mark + mark + "ab"}, nullptr, false},
        {"a byte-order mark", {mark + "ab", "ab"}, nullptr, true},
        {"set to a text kept", {"a", "b"}, [](CellColumn& c) { c.Set(1, u"a"); }, true},
        {"set to a new text", {"a", "b"}, [](CellColumn& c) { c.Set(1, u"A"); }, false},
        {"set to a new distinct text", {"a", "b"}, [](CellColumn& c) { c.Set(1, u"c"); }, false},
        {"appended after finishing", {"a", "b"}, [](CellColumn& c) { c.FinishAppending(); c.AppendUtf8("a"); }, false},
        {"reordered", {"a", "b", "c"}, [](CellColumn& c) { c = c.Reordered({2, 1, 0}); }, true},
        {"made from texts", {}, [](CellColumn& c) { c = CellColumn::FromTexts({"a", "b"}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CellColumn column;
        const std::vector<std::string_view> cells(c.cells.begin(), c.cells.end());
        column.AppendUtf8Cells(cells.data(), cells.size(), 1);
        if (c.then) c.then(column);
        bool noTwoEqual = true;
        for (int a = 1; a <= column.Texts(); ++a)
            for (int b = a + 1; b <= column.Texts(); ++b)
                noTwoEqual = noTwoEqual && !Text::Equals(column.TextOfCode(a), column.TextOfCode(b));
        EXPECT_EQ(column.TextsUnequal(), c.unequal);
        EXPECT_TRUE(!column.TextsUnequal() || noTwoEqual);
    }
}

// Once a column holds a number it keeps one for every row from index 1: a number cell's
// value, the number a text cell begins with, else 0; a holder of that array (the model's
// numeric variable) keeps what it was given while the column is edited, and a write through
// the holder never reaches the column.
TEST(CellColumn, NumbersOfEveryRowSharedUntilWritten)
{
    CellColumn column;
    for (const char* text : {"a", "NA", "2.5", "1.50", "", "3kg", "-0", "1e-05", "007"}) column.AppendUtf8(text);
    const std::vector<double> expected = {0, 0, 0, 2.5, 1.5, 0, 3, -0.0, 1e-05, 7};
    ASSERT_NE(column.Numbers(), nullptr);
    EXPECT_EQ(*column.Numbers(), expected);
    EXPECT_EQ(CellColumn::FromTexts({"x", "y"}).Numbers(), nullptr);

    NumberColumn model = NumberColumn::Shared(column.Numbers());
    EXPECT_EQ(model.data(), column.Numbers()->data());
    column.Set(2, u"9");
    column.Set(3, u"word");
    column.AppendUtf8("4");
    EXPECT_EQ(Items(model), std::vector<double>(expected.begin() + 1, expected.end()));
    EXPECT_EQ(column.Value(2), 9.0);
    EXPECT_EQ((*column.Numbers())[4], 0.0);
    EXPECT_EQ(column.Numbers()->size(), 11u);

    NumberColumn again = NumberColumn::Shared(column.Numbers());
    again[1] = 100;
    EXPECT_EQ((*column.Numbers())[1], 0.0);
    EXPECT_EQ(column.Text(0), "a");
    EXPECT_EQ(again[1], 100.0);
    const CellColumn reordered = column.Reordered({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
    EXPECT_EQ((*reordered.Numbers())[1], 4.0);
    EXPECT_EQ((*column.Numbers())[1], 0.0);
}

// A column's text codes (from index 1, 0 where a cell is no text) and its distinct texts
// are handed to a categorical variable the same way: edits of either side after that
// leave the other as it was.
TEST(CellColumn, TextCodesSharedUntilWritten)
{
    CellColumn column;
    for (const char* text : {"b", "", "a", "b"}) column.AppendUtf8(text);
    column.FinishAppending();
    ASSERT_NE(column.Codes(), nullptr);
    EXPECT_EQ(*column.Codes(), std::vector<std::uint32_t>({0, 1, 0, 2, 1}));
    EXPECT_EQ(CellColumn::FromTexts({"1", "2"}).Codes(), nullptr);

    CategoricalColumn model = CategoricalColumn::Shared(column.Codes(), column.TextList());
    const std::vector<QString> expected = {QString(), "b", "", "a", "b"};
    EXPECT_EQ(std::vector<QString>(model), expected);
    column.Set(0, u"c");
    column.Set(2, u"x");
    column.AppendUtf8("d");
    EXPECT_EQ(std::vector<QString>(model), expected);
    EXPECT_EQ(model.Texts(), 2u);
    EXPECT_EQ(column.Text(0), "c");
    EXPECT_EQ(column.Text(2), "x");
    EXPECT_EQ(column.Text(4), "d");

    CategoricalColumn again = CategoricalColumn::Shared(column.Codes(), column.TextList());
    again[1] = "e";
    again.Set(4, "a");
    EXPECT_EQ(std::vector<QString>(again), std::vector<QString>({QString(), "e", "", "x", "a", "d"}));
    EXPECT_EQ(column.Text(0), "c");
    EXPECT_EQ(column.Text(3), "b");
    EXPECT_EQ(column.Texts(), 5);
    const CellColumn reordered = column.Reordered({4, 3, 2, 1, 0});
    EXPECT_EQ(reordered.Text(0), "d");
    EXPECT_EQ(reordered.Text(1), "b");
    EXPECT_EQ(column.Text(0), "c");
    EXPECT_EQ(std::vector<QString>(again), std::vector<QString>({QString(), "e", "", "x", "a", "d"}));
}

} // namespace

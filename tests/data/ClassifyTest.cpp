// Classification of the sheet's columns, and numbers in cell text.
#include "DataFixture.h"
#include "common/DataWindowAccess.h"

#include "model/CellNumbers.h"
#include "model/SheetModel.h"
#include "numerics/Arrays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

using DataTest::Items;
using DataTest::Load;
using namespace Qt::StringLiterals;

namespace {

TEST(CellNumbers, SyntaxAndLeadingNumber)
{
    struct Case {
        const char16_t* text;
        bool isNumber;
        std::optional<double> value;
    };
    const Case cases[] = {
        {u"12", true, 12},        {u"-3.5", true, -3.5},     {u"+.5", true, 0.5},
        {u"1.2.3", true, 1.2},    {u"-", true, {}},          {u".", true, {}},
        {u"1e5", true, 1e5},      {u"1e-05", true, 1e-05},   {u"-8e-04", true, -8e-04},
        {u"3E+10", true, 3e10},   {u".5e1", true, 5},        {u"1.2e3.4", false, 1200},
        {u"1e", false, 1},        {u"e5", false, {}},        {u"-e5", false, {}},
        {u"2e-3x", false, 0.002}, {u"1,5", false, 1},        {u" 1", false, {}},
        {u"NA", false, {}},       {u"?", false, {}},         {u"n/a", false, {}},
        {u"nan", false, {}},      {u"inf", false, {}},       {u"0x1A", false, 0},
        {u"12kg", false, 12},     {u"", false, {}},
        // Below the smallest subnormal double: zero with its sign; beyond the largest: none.
        {u"2e-324", true, 0},     {u"-1e-400", true, -0.0},  {u"1e400", true, {}},
        {u"4.9e-324", true, 4.9406564584124654e-324},        {u"1e-99999999999", true, 0},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const QByteArray utf8 = text.toUtf8();
        const std::string_view bytes(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        EXPECT_EQ(CellNumbers::IsNumber(text), c.isNumber) << text.toStdString();
        EXPECT_EQ(CellNumbers::IsNumber(bytes), c.isNumber) << text.toStdString();
        EXPECT_EQ(CellNumbers::LeadingNumber(text), c.value) << text.toStdString();
        EXPECT_EQ(CellNumbers::LeadingNumber(bytes), c.value) << text.toStdString();
        if (c.value) {
            EXPECT_EQ(std::signbit(*CellNumbers::LeadingNumber(text)), std::signbit(*c.value)) << text.toStdString();
        }
    }
}

// A typed field ignores the blanks around its number; a cell does not (" 1" above).
TEST(CellNumbers, TypedNumberIgnoresSurroundingBlanks)
{
    const std::pair<const char16_t*, std::optional<double>> cases[] = {
        {u" 12", 12}, {u"12 ", 12}, {u"\t 0.05\n", 0.05}, {u"  -1e-3  ", -0.001},
        {u"   ", std::nullopt}, {u" 1 2", 1}, {u" NA ", std::nullopt},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(CellNumbers::TypedNumber(QString::fromUtf16(text)), value) << QString::fromUtf16(text).toStdString();
}

// A plain decimal below the smallest double reads as zero, not as missing.
TEST(CellNumbers, TinyPlainDecimalIsZero)
{
    const QString tiny = "0." + QString(400, u'0') + "1";
    EXPECT_EQ(CellNumbers::LeadingNumber(tiny), 0.0);
    EXPECT_EQ(CellNumbers::LeadingNumber(QString("-" + tiny)), -0.0);
    EXPECT_EQ(CellNumbers::LeadingNumber(QString("1" + QString(400, u'0'))), std::nullopt);
}

TEST(CellNumbers, MissingMarkers)
{
    for (const char16_t* text : {u"NA", u"na", u"N/A", u"n/a", u"NaN", u"NAN", u"?", u".", u"*"})
        EXPECT_TRUE(CellNumbers::IsMissingMarker(QStringView(text))) << QString::fromUtf16(text).toStdString();
    for (const char16_t* text : {u"", u"N A", u"NA ", u"..", u"-", u"Ná", u"0"})
        EXPECT_FALSE(CellNumbers::IsMissingMarker(QStringView(text))) << QString::fromUtf16(text).toStdString();
}

// A numeric variable reads the sheet's own numbers rather than a copy of them (a large
// table holds each double once); a write through the model leaves the sheet as it was.
TEST(Classify, NumericValuesShareTheSheetsNumbers)
{
    auto data = Load("N\tM\tW\n1.5\tNA\t1.50\n2\t3.50\t2.50\n\t4\t");
    ASSERT_EQ(UBound(data->Model().ContinuousVariable()), 3);
    const DataModel& model = data->Model();
    for (int v = 1; v <= 2; ++v)
        EXPECT_EQ(model.Continuous()[static_cast<std::size_t>(v)].data(), data->Model().Sheet()->Column(v - 1).Numbers()->data()) << v;
    EXPECT_EQ(Items(model.Continuous()[2]), std::vector<double>({0, 3.5, 4}));
    EXPECT_EQ(Items(model.Present()[2]), std::vector<bool>({false, true, true}));
    // A column of texts alone ("1.50") has no numbers of its own to share.
    EXPECT_EQ(Items(model.Continuous()[3]), std::vector<double>({1.5, 2.5, 0}));
    EXPECT_EQ(Items(model.Present()[3]), std::vector<bool>({true, true, false}));
    // A typed number reaches both sides; the columns not typed in still share.
    DataWindow::Access{*data}.Edit(0, 0, "100");
    EXPECT_EQ(data->Model().Sheet()->Cell(0, 0), "100");
    EXPECT_EQ(data->Model().Sheet()->Column(0).Value(0), 100);
    EXPECT_EQ(model.Continuous()[1][1], 100);
    EXPECT_EQ(model.Continuous()[2].data(), data->Model().Sheet()->Column(1).Numbers()->data());
}

TEST(Classify, KindsOfVariable)
{
    // N numeric with a marker later (missing), T text first, E empty first then a number,
    // S exponent first (numeric), B no values at all.
    auto data = Load("N\tT\tE\tS\tB\n12\tword\t*\t1e5\t*\nNA\t3\t7\t2\t*\n4.5\t4\t8\t3\t*");
    EXPECT_EQ(Items(data->Model().ContinuousVariable()), std::vector<QString>({"N", "E", "S"}));
    EXPECT_EQ(Items(data->Model().CategoricalVariable()), std::vector<QString>({"T", "B"}));
    EXPECT_EQ(Items(data->Model().Continuous()[3]), std::vector<double>({1e5, 2, 3}));
    EXPECT_EQ(Items(data->Model().Present()[1]), std::vector<bool>({true, false, true}));
    EXPECT_EQ(data->Model().Continuous()[1][3], 4.5);
    EXPECT_FALSE(data->Model().IntegerValued()[1]);
    EXPECT_TRUE(data->Model().IntegerValued()[2]);
    EXPECT_EQ(data->Model().ContinuousRange()[1], 12 - 4.5);
    EXPECT_EQ(Items(data->Model().Values()), std::vector<int>({2, 3, 2, 3, 0}));
    EXPECT_FALSE(data->Model().IsCategorical("S"));
    EXPECT_TRUE(data->Model().IsContinuous("n"));
    EXPECT_TRUE(data->Model().IsCategorical("T:word"));
    EXPECT_FALSE(data->Model().IsCategorical("N"));
}

// An infinity ("Inf", as R and the foreign readers write a value too large) is a number to
// R: the other cells decide the kind, wherever it stands, and a numeric column holds it as
// missing.
TEST(Classify, AnInfinityLeavesTheKindToTheOtherCells)
{
    struct Case {
        const char* what;
        QString text;
        bool numeric;
        std::vector<bool> present;
    };
    const Case cases[] = {
        {"infinities first", u"x\nInf\n-Inf\n1"_s, true, {false, false, true}},
        {"infinities later", u"x\n1\nInf\n-Inf"_s, true, {true, false, false}},
        {"a signed infinity, any case, beside a marker", u"x\n+inf\nNA\n2.5"_s, true, {false, false, true}},
        {"a word after an infinity", u"x\n-Inf\nwide"_s, false, {}},
        {"\"Info\" is a word", u"x\nInfo\n1"_s, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto data = Load(c.text);
        const DataModel& model = data->Model();
        const bool numeric = model.IsContinuous("x");
        EXPECT_EQ(numeric, c.numeric);
        if (numeric && c.numeric) EXPECT_EQ(Items(model.Present()[1]), c.present);
    }
}

TEST(Classify, FewDistinctNumbersAlsoServeAsCategories)
{
    for (const auto& [distinct, also] : {std::pair{4, true}, std::pair{5, false}}) {
        QString text = "V";
        for (int i = 0; i < 20; ++i) text += QStringLiteral("\n%1").arg(i % distinct);
        auto data = Load(text);
        EXPECT_EQ(data->Model().CategoricalID("V") > 0, also) << distinct;
        if (also) {
            EXPECT_TRUE(data->Model().PossiblyContinuous()[1]);
            EXPECT_FALSE(data->Model().TreatAsCategorical()[1]);
        }
    }
    auto small = Load("V\n1\n1\n1\n1");
    EXPECT_EQ(small->Model().CategoricalID("V"), 0);
    // Texts are counted, under the system's text equality: "1E+05" is "1e+05", while "1E5",
    // "-0" and "0" are texts of their own.
    const std::vector<std::pair<QStringList, bool>> texts = {
        {{"1e+05", "1E+05", "2", "3", "4"}, true},
        {{"1e+05", "1E5", "2", "3", "4"}, false},
        {{"0", "-0", "2", "3", "4"}, false},
        {{"0.5", "0.5", "2.50", "2.5", "4"}, true},
    };
    for (const auto& [cycle, also] : texts) {
        QStringList cells;
        for (int i = 0; i < 20; ++i) cells << cycle[i % cycle.size()];
        auto data = Load(DataTest::Column(cells, "V"));
        EXPECT_EQ(data->Model().CategoricalID("V") > 0, also) << cycle.join(u' ').toStdString();
    }
}

TEST(Classify, SameHeadingsAreClassifiedByPosition)
{
    // Two columns headed "" (ragged rows) and two headed "A" of different kinds.
    auto data = Load("A,A\nx,1\ny,2,3,p\nz,4");
    ASSERT_EQ(UBound(data->Model().Variable()), 4);
    EXPECT_EQ(data->Model().NumericOfColumn(2), 1);
    EXPECT_EQ(data->Model().CategoricalOfColumn(1), 1);
    EXPECT_EQ(data->Model().NumericOfColumn(3), 2);
    EXPECT_EQ(data->Model().CategoricalOfColumn(4), 2);
    EXPECT_EQ(data->Model().Continuous()[1][3], 4);
    EXPECT_EQ(data->Model().Categorical()[2][2], "p");
    // The lookups find the first of equal headings.
    EXPECT_EQ(data->Model().VariableID("a"), 1);
}

// A table large enough to be classified and given its levels column by column side by
// side: each column comes out as it does alone in a window (a table too small for that).
TEST(Classify, LargeTableClassifiesEachColumnAsAlone)
{
    constexpr int rows = 9000;
    const QStringList headings = {"id", "g", "n", "x", "na", "yn", "kg", "few", "e"};
    std::vector<QStringList> columns(static_cast<std::size_t>(headings.size()));
    for (int r = 1; r <= rows; ++r) {
        const QStringList cells = {
            u"id%1"_s.arg(r * 7919 % rows),                 // distinct texts, not in order
            u"g%1"_s.arg(r % 5),                            // five levels
            QString::number(r % 10),                        // integers of few values
            QString::number(r * 0.125),                     // distinct reals
            r % 3 == 0 ? u"NA"_s : QString::number(r % 4),  // markers among few numbers
            r % 4 == 0 ? u"Yes"_s : u"No"_s,                // two levels, "No" first
            u"%1kg"_s.arg(r % 50),                          // texts that begin with numbers
            r % 9 == 0 ? u"2.5"_s : u"1e+05"_s,             // numbers in two forms
            r % 2 == 0 ? u"*"_s : u"x"_s,                   // texts and empty cells
        };
        for (qsizetype k = 0; k < cells.size(); ++k) columns[static_cast<std::size_t>(k)] << cells[k];
    }
    QString text = headings.join(u'\t');
    for (int r = 0; r < rows; ++r) {
        text += u'\n';
        for (qsizetype k = 0; k < headings.size(); ++k) text += (k > 0 ? u"\t"_s : QString()) + columns[static_cast<std::size_t>(k)][r];
    }
    auto all = Load(text);
    ASSERT_EQ(all->Model().Observations(), rows);
    for (qsizetype k = 0; k < headings.size(); ++k) {
        const int c = static_cast<int>(k) + 1;
        auto alone = Load(DataTest::Column(columns[static_cast<std::size_t>(k)], headings[k]));
        const std::string what = headings[k].toStdString();
        EXPECT_EQ(DataTest::Kinds(all->Model())[k], DataTest::Kinds(alone->Model())[0]) << what;
        EXPECT_EQ(all->Model().Values()[static_cast<std::size_t>(c)], alone->Model().Values()[1]) << what;
        EXPECT_EQ(DataTest::Numbers(all->Model(), c), DataTest::Numbers(alone->Model(), 1)) << what;
        if (const int b = all->Model().NumericOfColumn(c); b > 0) {
            EXPECT_EQ(all->Model().IntegerValued()[static_cast<std::size_t>(b)], alone->Model().IntegerValued()[1]) << what;
            EXPECT_EQ(all->Model().ContinuousRange()[static_cast<std::size_t>(b)], alone->Model().ContinuousRange()[1]) << what;
        }
        const int a = all->Model().CategoricalOfColumn(c);
        ASSERT_EQ(a > 0, alone->Model().CategoricalOfColumn(1) > 0) << what;
        if (a == 0) continue;
        const auto at = static_cast<std::size_t>(a);
        EXPECT_EQ(all->Model().Categorical()[at], alone->Model().Categorical()[1]) << what;
        EXPECT_EQ(DataTest::Labels(all->Model(), a), DataTest::Labels(alone->Model(), 1)) << what;
        EXPECT_EQ(all->Model().Code()[at], alone->Model().Code()[1]) << what;
    }
    // The levels themselves, for the columns whose levels are easy to tell.
    EXPECT_EQ(DataTest::Labels(all->Model(), all->Model().CategoricalOfColumn(6)), QStringList({"No", "Yes"}));
    EXPECT_EQ(all->Model().Groups()[static_cast<std::size_t>(all->Model().CategoricalOfColumn(1))], rows);
}

} // namespace

// A typed name finds the heading spelled exactly so before one equal to it only without
// regard to case, whichever comes first; a name spelled neither way finds the first.
TEST(Classify, TypedNameFindsItsExactHeadingFirst)
{
    auto data = Load("g\tG\tn\tN\na\tx\t1\t2\nb\ty\t3\t4\nc\ty\t5\t6");
    const DataModel& model = data->Model();
    struct Case {
        const char* name;
        int categorical, continuous, variable; // positions counted in the headings above; -1: not asked
    };
    for (const Case& c : {Case{"g", 1, 0, 1}, Case{"G", 2, 0, 2}, Case{"n", -1, 1, 3}, Case{"N", -1, 2, 4}, Case{"q", 0, 0, 0}}) {
        if (c.categorical >= 0) EXPECT_EQ(model.CategoricalID(QString::fromLatin1(c.name)), c.categorical) << c.name;
        EXPECT_EQ(model.ContinuousID(QString::fromLatin1(c.name)), c.continuous) << c.name;
        EXPECT_EQ(model.VariableID(QString::fromLatin1(c.name)), c.variable) << c.name;
    }
    auto single = Load("Name\tv\na\t1\nb\t2");
    EXPECT_EQ(single->Model().CategoricalID("NAME"), 1);
    EXPECT_EQ(single->Model().VariableID("V"), 2);
}

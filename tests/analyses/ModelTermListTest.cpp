// The terms list of the regression windows as data: rows and their values, the means shown,
// added squares and products kept as structure, level swaps, and the design they make.
#include "analyses/ModelTermList.h"
#include "common/DataWindowAccess.h"
#include "document/ColumnMove.h"
#include "model/ModelFactors.h"
#include "numerics/Arrays.h"
#include "model/SheetModel.h"
#include "numerics/Matrix.h"

#include "DataFixtures.h"
#include "SmallDataSets.h"

#include <gtest/gtest.h>

#include <limits>

using Arrays::At;

namespace {

std::vector<double> Values(std::initializer_list<double> items)
{
    std::vector<double> x{0.0};
    x.insert(x.end(), items);
    return x;
}

TEST(ModelTermList, MeansShowTheirDecimalsWithoutNaNOrInfinity)
{
    struct Case {
        std::vector<double> values;
        const char* text;
    };
    const double huge = std::numeric_limits<double>::max();
    for (const Case& c : std::vector<Case>{
             {Values({1, 2, 3, 4}), "2.50"},           // 2 s / sqrt(n) = 1.29: two decimals
             {Values({100, 400, 700}), "400"},         // 2 s / sqrt(n) = 346: none
             {Values({0.1, 0.2, 0.3, 0.4}), "0.250"},  // 0.129: three
             {Values({5, 5, 5}), "5.000"},             // s = 0: three
             {Values({7}), "7.000"},                   // one value: three
             {Values({huge, -huge}), "0.000"},         // s overflows: three
             {Values({}), ""},                         // no value: empty
         })
        EXPECT_EQ(MeanText(c.values), c.text) << c.text;
}

class ModelTermListData : public ::testing::Test {
protected:
    // y the response; "a*b" and "x^2" numeric names; G with levels p (3), q (2), r (1).
    std::unique_ptr<DataWindow> data = AnalysesTest::DataFromText(QStringLiteral(
        "y\ta*b\tx^2\tG\nn\t1\t2\tp\ns\t2\t3\tp\nn\t3\t5\tq\ns\t4\t7\tp\nn\t5\t11\tq\ns\t6\t13\tr\n"));
    ModelTermList terms;
    void SetUp() override { terms.Build(data->Model(), data->Model().VariableID(QStringLiteral("y"))); }

    // The design row of the list row r, over every observation.
    std::vector<double> DesignRow(int r)
    {
        const ModelClass model = *ModelTerms::FromFactors(data->Model(), {{0, {}}, terms.Term(r)});
        const auto design = ModelTerms::DesignMatrix(model, data->Model(), [](int) { return true; });
        std::vector<double> row{0.0};
        for (int i = 1; i <= design->Columns; ++i) row.push_back(design->Cell(2, i));
        return row;
    }
};

TEST_F(ModelTermListData, RowsAndTheirValues)
{
    std::vector<QString> texts;
    for (const auto& row : terms.Rows()) texts.push_back(row.Text);
    EXPECT_EQ(texts, (std::vector<QString>{"Constant", "a*b", "x^2", "G:p", "G:q"}));
    EXPECT_EQ(terms.Row(0).Value, "1");
    EXPECT_EQ(terms.Row(1).Value, "3.50"); // s = 1.87, 2 s / sqrt(6) = 1.53: two decimals
    EXPECT_DOUBLE_EQ(terms.Row(1).Number, 3.5);
    EXPECT_EQ(terms.Row(3).Value, "0");
    EXPECT_TRUE(terms.Categorical(3));
    EXPECT_FALSE(terms.Categorical(1));
    EXPECT_EQ(terms.Find("G:q"), 4);
    EXPECT_EQ(terms.Find("nothing"), -1);
}

TEST_F(ModelTermListData, NamesWithOperatorsAreOneFactorAndComposedRowsMultiplyAllTheirs)
{
    EXPECT_EQ(DesignRow(1), Values({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(DesignRow(2), Values({2, 3, 5, 7, 11, 13}));
    ASSERT_TRUE(terms.AddSquare(1));
    ASSERT_TRUE(terms.AddProduct(1, 2));
    EXPECT_FALSE(terms.AddProduct(1, 2)); // the same text again
    EXPECT_FALSE(terms.AddSquare(0));     // the constant enters no term
    EXPECT_EQ(terms.Row(5).Text, "a*b^2");
    EXPECT_EQ(terms.Row(6).Text, "a*b * x^2");
    EXPECT_EQ(DesignRow(5), Values({1, 4, 9, 16, 25, 36}));
    EXPECT_EQ(DesignRow(6), Values({2, 6, 15, 28, 55, 78}));
    // Three factors: (a*b * x^2) * G:p, and its square.
    ASSERT_TRUE(terms.AddProduct(3, 6));
    EXPECT_EQ(terms.Row(7).Text, "G:p * a*b * x^2");
    EXPECT_EQ(DesignRow(7), Values({2, 6, 0, 28, 0, 0}));
    ASSERT_TRUE(terms.AddSquare(6));
    EXPECT_EQ(DesignRow(8), Values({4, 36, 225, 784, 3025, 6084}));

    // X values: the product of the parts' values at full precision, four figures shown.
    terms.SetValue(1, QStringLiteral("1.23456"));
    terms.SetValue(2, QStringLiteral("3"));
    terms.SetValue(3, QStringLiteral("1"));
    terms.UpdateComposedValues();
    EXPECT_EQ(terms.Row(6).Value, "3.704");
    EXPECT_DOUBLE_EQ(terms.Row(6).Number, 1.23456 * 3);
    EXPECT_DOUBLE_EQ(terms.Row(8).Number, 1.23456 * 3 * 1.23456 * 3);
    EXPECT_DOUBLE_EQ(terms.Row(5).Number, 1.23456 * 1.23456);
    terms.SetValue(2, QStringLiteral("x"));
    terms.UpdateComposedValues();
    EXPECT_EQ(terms.Row(6).Value, "0");
}

// mtcars as R's write.csv writes it: its first column, row.names, names the cars, one a row.
// An identifier gives no indicators (31 of them would fit the 32 cars exactly); the list names
// it, and the terms are the constant and the ten numeric variables beside mpg. So too in a
// slice, whose cars the identifier still names one each though it has fewer levels than the
// sheet has rows, and after an edit that empties a car's name.
TEST(ModelTermList, AnIdentifierGivesNoIndicatorsAndIsNamed)
{
    for (const bool slice : {false, true}) {
        const char* what = slice ? "sliced to am = 1" : "the whole sheet";
        const auto data = AnalysesTest::DataFromFixture("mtcars-write-csv.csv");
        const DataModel& model = data->Model();
        ASSERT_EQ(model.Variable()[At(1)], "row.names");
        ASSERT_TRUE(model.IsCategoricalColumn(1));
        if (slice) {
            // The manual cars ticked by name.
            const int am = model.ContinuousID(QStringLiteral("am"));
            ASSERT_GT(am, 0);
            std::vector<QString> manual;
            for (int j = 1; j <= model.Observations(); ++j)
                if (model.Continuous()[At(am)][At(j)] == 1) manual.push_back(model.Categorical()[At(model.CategoricalOfColumn(1))][At(j)]);
            DataWindow::Access{*data}.SliceTo(1, manual);
            ASSERT_EQ(model.Groups()[At(model.CategoricalOfColumn(1))], 13);
        }
        ModelTermList terms;
        const auto expectTerms = [&](const char* when) {
            QStringList texts;
            for (const ModelTermRow& row : terms.Rows()) texts << row.Text;
            EXPECT_EQ(texts.join(u' '), "Constant cyl disp hp drat wt qsec vs am gear carb") << what << when;
            ASSERT_EQ(terms.LeftOut().size(), 1u) << what << when;
            EXPECT_EQ(terms.LeftOut().front(), "row.names is an identifier.") << what << when;
        };
        terms.Build(model, model.VariableID(QStringLiteral("mpg")));
        expectTerms("");
        // The first car (Mazda RX4, am = 1) loses its name: the rest still name one car each.
        ASSERT_TRUE(DataWindow::Access{*data}.Edit(0, 0, QString()));
        ASSERT_EQ(model.Groups()[At(model.CategoricalOfColumn(1))], slice ? 12 : 31);
        terms.Follow(model, model.VariableID(QStringLiteral("mpg")));
        expectTerms(", after an edit");
    }
}

// Empty cells give no level: an identifier with a name in 17 of 20 rows (17 levels, not more
// than 0.9 of the 20 rows) still names every row that has one.
TEST(ModelTermList, AnIdentifierWithManyEmptyCellsIsNamed)
{
    QString text = QStringLiteral("id\ty\tx\n");
    for (int i = 1; i <= 20; ++i)
        text += QStringLiteral("%1\t%2\t%3\n").arg(i % 7 == 1 ? QString() : QStringLiteral("case%1").arg(i)).arg(i * 3 % 11).arg(i);
    const auto data = AnalysesTest::DataFromText(text);
    const DataModel& model = data->Model();
    ASSERT_TRUE(model.IsCategoricalColumn(1));
    ASSERT_EQ(model.Groups()[At(model.CategoricalOfColumn(1))], 17);
    ModelTermList terms;
    terms.Build(model, model.VariableID(QStringLiteral("y")));
    QStringList texts;
    for (const ModelTermRow& row : terms.Rows()) texts << row.Text;
    EXPECT_EQ(texts.join(u' '), "Constant x");
    EXPECT_EQ(terms.LeftOut(), std::vector<QString>{"id is an identifier."});
}

// Two columns whose headings differ only in case are two variables: their squares are two
// terms, though their texts are equal to the text equality; a term of the same factors, in
// whatever order they were multiplied, is refused. The rows are chosen as the add button
// takes them: the selected rows in row order.
TEST(ModelTermList, TermsAreTheSameOnlyWhenTheirFactorsAre)
{
    const auto data = AnalysesTest::DataFromText(QStringLiteral("y\tx\tX\tz\n1\t2\t5\t1\n2\t3\t7\t4\n4\t5\t1\t2\n"));
    ModelTermList terms;
    terms.Build(data->Model(), data->Model().VariableID(QStringLiteral("y")));
    ASSERT_EQ(terms.Row(1).Text, "x");
    ASSERT_EQ(terms.Row(2).Text, "X");
    ASSERT_EQ(terms.Row(3).Text, "z");
    struct Case {
        const char* what;
        std::vector<int> selected;
        bool added;
    };
    const Case cases[] = {
        {"x^2", {1}, true},
        {"X^2", {2}, true},
        {"x^2 again", {1}, false},
        {"X^2 again", {2}, false},
        {"x * X", {1, 2}, true},
        {"X * x, the same factors", {2, 1}, false},
        {"X * z", {2, 3}, true},
        {"z with x * X", {6, 3}, true},
        {"x with X * z: the same three factors", {1, 7}, false},
        {"X^2 * x^2 against (x * X)^2", {4, 5}, true},
        {"(x * X)^2, the same four factors", {6}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(terms.Compose(ModelTermList::Factors(c.selected)), c.added) << c.what;
    std::vector<QString> texts;
    for (const auto& row : terms.Rows()) texts.push_back(row.Text);
    EXPECT_EQ(texts, (std::vector<QString>{"Constant", "x", "X", "z", "x^2", "X^2", "x * X", "X * z", "z * x * X",
                                           "x^2 * X^2"}));
}

TEST_F(ModelTermListData, SwapsToTheLevelNoRowNames)
{
    ASSERT_TRUE(terms.SwapLevel(data->Model(), 4));
    EXPECT_EQ(terms.Row(4).Text, "G:r");
    EXPECT_EQ(DesignRow(4), Values({0, 0, 0, 0, 0, 1}));
    ASSERT_TRUE(terms.SwapLevel(data->Model(), 4));
    EXPECT_EQ(terms.Row(4).Text, "G:q");
    EXPECT_FALSE(terms.SwapLevel(data->Model(), 1)); // no indicator
    // Every level named by a row: none left, nothing changes.
    ASSERT_TRUE(terms.AddSquare(3));
    DataWindow::Access{*data}.SliceTo(data->Model().VariableID("G"), {"p", "q"});
    EXPECT_FALSE(terms.SwapLevel(data->Model(), 4));
    EXPECT_EQ(terms.Row(4).Text, "G:q");
}

TEST(ModelTermList, FactorsFollowTheirColumnThroughAReclassification)
{
    // N numeric before "a:b": when N turns categorical the numeric variables renumber, and
    // "a:b" (one variable, its colon no level) still gives its own values; N's row and the
    // levels of G, now renumbered behind N, are found by column and label.
    auto data = AnalysesTest::DataFromText(QStringLiteral("y\tN\ta:b\tG\n1\t10\t2\tp\n2\t20\t3\tq\n3\t30\t5\tp\n"));
    ModelTermList terms;
    terms.Build(data->Model(), 1);
    std::vector<QString> texts;
    for (const auto& row : terms.Rows()) texts.push_back(row.Text);
    ASSERT_EQ(texts, (std::vector<QString>{"Constant", "N", "a:b", "G:p"}));
    const auto design = [&](int r) -> std::optional<std::vector<double>> {
        const auto model = ModelTerms::FromFactors(data->Model(), {{0, {}}, terms.Term(r)});
        if (!model) return std::nullopt;
        const auto matrix = ModelTerms::DesignMatrix(*model, data->Model(), [](int) { return true; });
        std::vector<double> row{0.0};
        for (int i = 1; i <= matrix->Columns; ++i) row.push_back(matrix->Cell(2, i));
        return row;
    };
    EXPECT_EQ(design(2), Values({2, 3, 5}));
    EXPECT_EQ(design(3), Values({1, 0, 1}));
    DataWindow::Access{*data}.Write(0, 1, QStringLiteral("ten"));
    ASSERT_TRUE(data->Model().IsCategoricalColumn(2));
    EXPECT_EQ(design(2), Values({2, 3, 5}));
    EXPECT_EQ(design(3), Values({1, 0, 1}));
    // N is numeric no more: its row names nothing, so the model is out of date, never the
    // constant or another column in its place.
    EXPECT_EQ(design(1), std::nullopt);
    EXPECT_FALSE(terms.SwapLevel(data->Model(), 1));
}

// A column deleted left of the terms' columns: the rows follow their columns as the window
// hands the move on, and stay ticked; a row whose column went is named as not kept.
TEST(ModelTermList, RowsFollowTheirColumnsWhenAColumnGoes)
{
    using Texts = std::vector<QString>;
    auto data = AnalysesTest::DataFromText(AnalysesTest::D1());
    ModelTermList terms;
    terms.Build(data->Model(), 4); // x the response
    for (const char* text : {"g:p", "z"}) terms.SetTicked(terms.Find(QString::fromLatin1(text)), true);
    const auto ticked = [&] {
        Texts texts;
        for (const ModelTermRow& row : terms.Rows())
            if (row.Ticked) texts.push_back(row.Text);
        return texts;
    };
    DataWindow::Access{*data}.Select(0, 2, 0, 2); // s
    data->DeleteColumns();
    ColumnMove move;
    move.To = {0, 1, 2, 0, 3, 4, 5};
    terms.MoveColumns(move);
    EXPECT_EQ(terms.Follow(data->Model(), 3), Texts{});
    EXPECT_EQ(ticked(), (Texts{QStringLiteral("g:p"), QStringLiteral("z")}));

    DataWindow::Access{*data}.Select(0, 1, 0, 1); // g
    data->DeleteColumns();
    move.To = {0, 1, 0, 2, 3, 4};
    terms.MoveColumns(move);
    EXPECT_EQ(terms.Follow(data->Model(), 2), Texts{QStringLiteral("g:p")});
    EXPECT_EQ(ticked(), Texts{QStringLiteral("z")});
}

// Columns deleted and the delete undone: every row the user chose comes back as it was, a
// value typed for a row not ticked as surely as a ticked row's tick and value.
TEST(ModelTermList, TheUndoOfADeleteBringsBackTicksAndTypedValues)
{
    auto data = AnalysesTest::DataFromText(AnalysesTest::D1());
    ModelTermList terms;
    terms.Build(data->Model(), 4); // x the response
    const int z = terms.Find(QStringLiteral("z")), n = terms.Find(QStringLiteral("n"));
    terms.SetValue(z, QStringLiteral("2.5"));
    terms.SetTicked(n, true);
    terms.SetValue(n, QStringLiteral("1"));
    const auto shown = [&](const char* text) {
        const int r = terms.Find(QString::fromLatin1(text));
        return r < 0 ? QStringLiteral("gone") : terms.Row(r).Value + (terms.Row(r).Ticked ? "/ticked" : "");
    };

    DataWindow::Access{*data}.Select(0, 4, 0, 5); // z and n
    data->DeleteColumns();
    ColumnMove move;
    move.Change = 7;
    move.To = {0, 1, 2, 3, 4, 0, 0};
    terms.MoveColumns(move);
    EXPECT_EQ(terms.Follow(data->Model(), 4), std::vector<QString>{QStringLiteral("n")});
    EXPECT_EQ(shown("z"), QStringLiteral("gone"));

    data->Undo();
    move.To = {0, 1, 2, 3, 4};
    move.Restores = true;
    terms.MoveColumns(move);
    EXPECT_EQ(terms.Follow(data->Model(), 4), std::vector<QString>{});
    EXPECT_EQ(shown("z"), QStringLiteral("2.5"));
    EXPECT_EQ(shown("n"), QStringLiteral("1/ticked"));
}

// A list made again from changed data keeps the user's choices by identity: ticks by the
// factors' columns and levels, typed values, composed rows whose factors are still listed;
// a level or a kind new to a column whose rows were all ticked is ticked; a mean not typed
// follows the data; a ticked row that cannot be kept is named.
TEST(ModelTermList, FollowingTheDataKeepsTheChoicesByIdentity)
{
    using Texts = std::vector<QString>;
    struct Case {
        const char* what;
        Texts ticked;   // before the change
        Texts composed; // pairs of rows multiplied before the change, "a|b"
        void (*change)(DataWindow& data);
        Texts tickedAfter;
        Texts lost;
    };
    const Case cases[] = {
        {"n made categorical", {"z", "n"}, {}, [](DataWindow& data) {
             data.TreatColumnAs(6, true);
             data.TypesChanged();
         },
         {"z", "n:*"}, {}},
        {"n made categorical with z * n ticked", {"z"}, {"z|n"}, [](DataWindow& data) {
             data.TreatColumnAs(6, true);
             data.TypesChanged();
         },
         {"z"}, {"z * n"}},
        {"a level r added to g", {"g:p", "z"}, {}, [](DataWindow& data) {
             DataWindow::Access{data}.Edit(11, 1, QStringLiteral("r"));
         },
         {"g:p", "g:q", "z"}, {}},
        {"a level r added to g, g not in the model", {"z"}, {}, [](DataWindow& data) {
             DataWindow::Access{data}.Edit(11, 1, QStringLiteral("r"));
         },
         {"z"}, {}},
        {"every p of g edited to q: g has no indicator", {"g:p"}, {}, [](DataWindow& data) {
             for (const int row : {0, 1, 2, 3, 4, 7, 8}) DataWindow::Access{data}.Edit(row, 1, QStringLiteral("q"));
         },
         {}, {"g:p"}},
        {"z * g:p kept through an edit of z", {}, {"z|g:p"}, [](DataWindow& data) {
             DataWindow::Access{data}.Edit(0, 4, QStringLiteral("11.2"));
         },
         {}, {}},
    };
    for (const Case& c : cases) {
        auto data = AnalysesTest::DataFromText(AnalysesTest::D1());
        ModelTermList terms;
        terms.Build(data->Model(), 4); // x the response
        for (const QString& text : c.composed) {
            const QStringList parts = text.split(u'|');
            ASSERT_TRUE(terms.AddProduct(terms.Find(parts[0]), terms.Find(parts[1]))) << c.what;
            terms.SetTicked(terms.Count() - 1, true);
        }
        for (const QString& text : c.ticked) {
            ASSERT_GE(terms.Find(text), 0) << c.what << ": " << text.toStdString();
            terms.SetTicked(terms.Find(text), true);
        }
        terms.SetValue(terms.Find(QStringLiteral("n")), QStringLiteral("0.25"));
        c.change(*data);
        const Texts lost = terms.Follow(data->Model(), 4);
        // An indicator of n, whichever of its equally frequent levels is the reference.
        Texts ticked;
        std::vector<FactorTerm> model;
        for (int r = 0; r < terms.Count(); ++r) {
            const ModelTermRow& row = terms.Row(r);
            if (!row.Ticked) continue;
            model.push_back(terms.Term(r));
            if (row.Kind != TermKind::Composed) ticked.push_back(row.Text.startsWith("n:") ? QStringLiteral("n:*") : row.Text);
        }
        EXPECT_EQ(ticked, c.tickedAfter) << c.what;
        EXPECT_EQ(lost, c.lost) << c.what;
        // The model of the ticked rows is one of the data as they stand.
        EXPECT_TRUE(ModelTerms::FromFactors(data->Model(), model)) << c.what;
        // z's mean follows the data; n's typed value stays while n is numeric.
        ModelTermList fresh;
        fresh.Build(data->Model(), 4);
        const int z = terms.Find(QStringLiteral("z"));
        ASSERT_GE(z, 0) << c.what;
        EXPECT_EQ(terms.Row(z).Number, fresh.Row(fresh.Find(QStringLiteral("z"))).Number) << c.what;
        if (const int n = terms.Find(QStringLiteral("n")); n >= 0) {
            EXPECT_EQ(terms.Row(n).Value, "0.25") << c.what;
        }
        for (const QString& text : c.composed) {
            const QString product = text.split(u'|').join(QStringLiteral(" * "));
            const int r = terms.Find(product);
            if (c.lost.empty()) {
                ASSERT_GE(r, 0) << c.what;
                EXPECT_TRUE(terms.Row(r).Ticked) << c.what;
                EXPECT_EQ(terms.Row(r).Number, terms.Row(z).Number * terms.Row(terms.Find(text.split(u'|')[1])).Number)
                    << c.what;
            } else {
                EXPECT_EQ(r, -1) << c.what;
            }
        }
    }
}

} // namespace

// A sort's row order, found by radix sorts of the rows' keys, is the one the selection sort
// gives comparing the rows in pairs: texts under the system's text order (case of A-Z
// ignored), numbers with missing ones last, -0 equal to 0, ties placed as the exchanges
// place them, and descending the ascending order reversed.
#include "document/DataDocument.h"
#include "document/PlainView.h"
#include "model/BuiltTable.h"
#include "model/DataModel.h"
#include "model/QtText.h"
#include "model/SelectionOrder.h"
#include "model/SheetModel.h"
#include "model/TextImport.h"
#include "numerics/Arrays.h"

#include <gtest/gtest.h>

#include <memory>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

using Arrays::At;

namespace {

struct SortDoc {
    std::shared_ptr<DataDocument> Held;
    DataDocument& Doc;
    PlainView View{Doc};
    explicit SortDoc(const QString& table) : Held(DataDocument::FromTable(BuiltTable::Build(TextImport::Read(table)).value())), Doc(*Held) {}
};

// The rows (from 0) in the order the selection sort leaves them, the rows compared in pairs.
std::vector<int> PairwiseOrder(const DataDocument& doc, int column, bool descending)
{
    const DataModel& model = doc.Model();
    const int n = std::min(model.Observations(), doc.Sheet().RowCount());
    const int c = column + 1;
    std::function<bool(int, int)> less = [](int, int) { return false; };
    if (model.IsCategoricalVariable(column)) {
        const CategoricalColumn& texts = model.Categorical()[At(model.CategoricalOfColumn(c))];
        less = [&texts](int a, int b) { return Text::Compare(texts[At(a)], texts[At(b)]) < 0; };
    } else if (const int v = model.NumericOfColumn(c); v > 0) {
        const std::vector<bool>& present = model.Present()[At(v)];
        const NumberColumn& values = model.Continuous()[At(v)];
        less = [&present, &values](int a, int b) {
            if (!present[At(a)] || !present[At(b)]) return present[At(a)] && !present[At(b)];
            return values[At(a)] < values[At(b)];
        };
    }
    const std::vector<int> order = SelectionOrder::Order(n, less);
    std::vector<int> rows;
    for (int i = 1; i <= n; ++i) rows.push_back(order[At(descending ? n - i + 1 : i)] - 1);
    for (int r = n; r < doc.Sheet().RowCount(); ++r) rows.push_back(r);
    return rows;
}

void ExpectPairwiseOrder(const QString& table, const char* name)
{
    const SortDoc sorted(table);
    const DataDocument& doc = sorted.Doc;
    for (int column = 0; column < doc.Sheet().ColumnCount(); ++column)
        for (const bool descending : {false, true})
            EXPECT_EQ(doc.SortedRows(column, descending), PairwiseOrder(doc, column, descending))
                << name << ": column " << column << (descending ? " descending" : " ascending");
}

TEST(SortOrder, EqualsThePairwiseSelectionSortOnTheCases)
{
    struct Case {
        const char* Name;
        QString Table;
    };
    const Case cases[] = {
        // t: texts equal but for case, an empty one; x: ties, missing, -0 beside 0, large
        // and tiny magnitudes; one: a column of one value.
        {"mixed",
         QStringLiteral("t\tx\tone\nb\t2\t7\nA\t\t7\na\t-0\t7\n\t0\t7\nB\t-1e300\t7\na\t\t7\nc\t1e-300\t7\nb\t0\t7\n"
                        "ab\t-0\t7\nAb\t2\t7\n")},
        {"one row", QStringLiteral("t\tx\nq\t3\n")},
        {"no rows", QStringLiteral("t\tx\n")},
        {"ties only", QStringLiteral("t\tx\nA\t1\na\t1\nA\t1\na\t1\n")},
    };
    for (const Case& c : cases) ExpectPairwiseOrder(c.Table, c.Name);
}

TEST(SortOrder, EqualsThePairwiseSelectionSortOnALargeRandomTable)
{
    // id: distinct texts, some equal but for case; g: few texts in two cases; x: few
    // numbers with -0, 0 and missing ones; y: numbers of every magnitude.
    std::mt19937 random(17);
    QString table = QStringLiteral("id\tg\tx\ty\n");
    const QString letters = QStringLiteral("abcAB");
    for (int r = 0; r < 100000; ++r) {
        QString id;
        for (int k = 0; k < 6; ++k) id += letters[static_cast<qsizetype>(random() % 5)];
        const QString g = QStringLiteral("%1%2").arg(random() % 2 ? QStringLiteral("L") : QStringLiteral("l")).arg(random() % 9);
        const int pick = static_cast<int>(random() % 12);
        const QString x = pick == 0 ? QString() : pick == 1 ? QStringLiteral("-0") : QString::number(pick % 5);
        const QString y = QString::number((static_cast<double>(random()) - 2147483648.0) * std::pow(10.0, random() % 40 - 20), 'g', 17);
        table += id + u'\t' + g + u'\t' + x + u'\t' + y + u'\n';
    }
    ExpectPairwiseOrder(table, "random");
}

} // namespace

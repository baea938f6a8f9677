// Which variables a window offers, by kind, read from a document classified without any
// window: each listed variable's position and column name that very variable.
#include "document/DataDocument.h"
#include "document/VariableLists.h"
#include "numerics/Arrays.h"

#include <gtest/gtest.h>

#include <vector>

using Arrays::At;

namespace {

QStringList Names(const std::vector<ListedVariable>& listed)
{
    QStringList names;
    for (const ListedVariable& variable : listed) names << variable.Name;
    return names;
}

// Twelve rows: an identifier, a grouping of three levels, one of two, and two numbers.
std::shared_ptr<DataDocument> Filled()
{
    std::vector<std::vector<QString>> columns(5);
    for (int r = 0; r < 12; ++r) {
        columns[0].push_back(QStringLiteral("id%1").arg(r));
        columns[1].push_back(QString(QChar(u'a' + r % 3)));
        columns[2].push_back(r % 2 ? QStringLiteral("yes") : QStringLiteral("no"));
        columns[3].push_back(QString::number(r * 1.25));
        columns[4].push_back(QString::number(100 - 7.5 * r));
    }
    return DataDocument::FromCells({"id", "g", "b", "x", "y"}, columns, 12, 5);
}

} // namespace

TEST(VariableLists, OfferEachKindWithItsPositionAndColumn)
{
    const std::shared_ptr<DataDocument> held = Filled();
    const DataDocument& doc = *held;
    const DataModel& model = doc.Model();

    EXPECT_EQ(Names(VariableLists::Continuous(model)), (QStringList{"x", "y"}));
    EXPECT_EQ(Names(VariableLists::NonIndex(model)), (QStringList{"g", "b"})); // not the identifier
    EXPECT_EQ(Names(VariableLists::Of(model, VariableLists::Kind::Categorical)), (QStringList{"id", "g", "b"})); // a slice's
    EXPECT_EQ(Names(VariableLists::Binary(model)), (QStringList{"b"}));
    EXPECT_EQ(Names(VariableLists::All(model)), (QStringList{"id", "g", "b", "x", "y"}));
    EXPECT_EQ(Names(VariableLists::All(model, 4)), (QStringList{"x", "y"}));

    for (const ListedVariable& v : VariableLists::Continuous(model)) {
        EXPECT_EQ(model.ContinuousVariable()[At(v.Position)], v.Name);
        EXPECT_EQ(model.Variable()[At(v.Column)], v.Name);
    }
    for (const auto& list : {VariableLists::NonIndex(model), VariableLists::Categorical(model)})
        for (const ListedVariable& v : list) {
            EXPECT_EQ(model.CategoricalVariable()[At(v.Position)], v.Name);
            EXPECT_EQ(model.Variable()[At(v.Column)], v.Name);
        }
    for (const ListedVariable& v : VariableLists::All(model)) EXPECT_EQ(model.Variable()[At(v.Column)], v.Name);
}

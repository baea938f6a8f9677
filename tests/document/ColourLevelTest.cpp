// The colour level of every observation under a colouring, as the document derives it from
// the colouring variable: a number's place between the least and the greatest (-1 without a
// value), a label's level code (0 without one). The levels are the model's own array, apart
// from the observation objects, so colouring makes none of those; a part keeps the levels it
// was taken with.
#include "document/CellEdit.h"
#include "document/DataDocument.h"
#include "document/PlainView.h"
#include "model/BuiltTable.h"
#include "model/DataModel.h"
#include "model/TextImport.h"

#include <gtest/gtest.h>

#include <memory>

#include <vector>

namespace {

struct ColouredDoc {
    std::shared_ptr<DataDocument> Held;
    DataDocument& Doc;
    PlainView View{Doc};
    explicit ColouredDoc(const QString& table) : Held(DataDocument::FromTable(BuiltTable::Build(TextImport::Read(table)).value())), Doc(*Held)
    {
    }
    const DataModel& Model() const { return Doc.Model(); }
    std::vector<double> Levels() const
    {
        std::vector<double> levels;
        for (int j = 1; j <= Model().Observations(); ++j) levels.push_back(Model().ColourLevelOf(j));
        return levels;
    }
};

// g: labels, the second empty; x: numbers from 1 to 10, the third missing.
const QString kTable = QStringLiteral("g,x\np,4\n,10\nq,\np,7\nr,1\n");

TEST(ColourLevel, FollowsTheColouringVariable)
{
    ColouredDoc data(kTable);
    const DataModel& m = data.Model();
    data.Doc.ChangeColour(2);
    ASSERT_TRUE(m.Shading());
    EXPECT_EQ(data.Levels(), (std::vector<double>{3.0 / 9, 1.0, -1.0, 6.0 / 9, 0.0}));

    data.Doc.ChangeColour(1);
    ASSERT_FALSE(m.Shading());
    const int g = m.CategoricalOfColumn(1);
    const auto code = [&](const char* label) { return static_cast<double>(m.GroupID(g, QString::fromLatin1(label))); };
    ASSERT_GT(code("p"), 0);
    EXPECT_EQ(data.Levels(), (std::vector<double>{code("p"), 0.0, code("q"), code("p"), code("r")}));
    EXPECT_FALSE(m.Observation().Made()) << "colouring makes no observation objects";
}

// A typed cell colours every observation again in a new array: a part taken before keeps the
// levels it was taken with, and the model's follow the new range.
TEST(ColourLevel, APartKeepsItsLevelsThroughAnEdit)
{
    ColouredDoc data(kTable);
    const DataModel& m = data.Model();
    data.Doc.ChangeColour(2);
    const DataModel part = m.ColouredPart({}, {}, false);
    CellEdit::Type(data.Doc, data.View, 4, 1, QStringLiteral("-2"));
    EXPECT_EQ(data.Levels(), (std::vector<double>{0.5, 1.0, -1.0, 0.75, 0.0}));
    std::vector<double> kept;
    for (int j = 1; j <= part.Observations(); ++j) kept.push_back(part.ColourLevelOf(j));
    EXPECT_EQ(kept, (std::vector<double>{3.0 / 9, 1.0, -1.0, 6.0 / 9, 0.0}));
}

// 60,000 rows coloured by a number and by a label: a level for each, and no observation object.
TEST(ColourLevel, ColouringALargeTableMakesNoObservationObjects)
{
    QString table = QStringLiteral("g,x\n");
    for (int i = 1; i <= 60000; ++i) table += QStringLiteral("L%1,%2\n").arg(i % 7).arg(i);
    ColouredDoc data(table);
    const DataModel& m = data.Model();
    for (const int variable : {1, 2}) {
        data.Doc.ChangeColour(variable);
        ASSERT_EQ(m.ColourLevel().size(), 60001u) << variable;
        EXPECT_EQ(m.ColourLevelOf(60000), variable == 2 ? 1.0 : m.GroupID(m.CategoricalOfColumn(1), QStringLiteral("L3")));
        EXPECT_FALSE(m.Observation().Made()) << variable;
    }
}

} // namespace

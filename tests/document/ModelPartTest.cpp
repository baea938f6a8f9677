// A part of a document's model for another thread: equal to the model on the variables it
// names, empty elsewhere with every index meaning the same, and unchanged by the edits the
// document takes after it was taken.
#include "document/CellEdit.h"
#include "common/DocumentAccess.h"
#include "document/DataDocument.h"
#include "document/PlainView.h"
#include "model/BuiltTable.h"
#include "model/DataModel.h"
#include "model/TextImport.h"
#include "platform/TestDoubles.h"

#include <gtest/gtest.h>

#include <memory>

#include <random>
#include <set>
#include <vector>

namespace {

// g and h: labels; x and y: numbers, x with a missing value.
const QString kPartTable = QStringLiteral("g,x,h,y\np,5,u,1\nq,,v,2\nr,1,u,3\np,6,v,4\nq,4,u,5\n");

struct PartDoc {
    std::shared_ptr<DataDocument> Held;
    DataDocument& Doc;
    PlainView View{Doc};
    PartDoc() : Held(DataDocument::FromTable(BuiltTable::Build(TextImport::Read(kPartTable)).value())), Doc(*Held)
    {
        Doc.ChangeColour(1);
    }
    const DataModel& Model() const { return Doc.Model(); }
};

// What a computation reads of the named variables and of the whole, as plain values, so that
// a comparison never goes through arrays the two might share.
struct Seen {
    std::vector<double> Values;
    std::vector<bool> Present;
    std::vector<QString> Texts, Labels;
    std::vector<int> Codes;
    std::vector<bool> Sliced;
    std::vector<double> Levels, PositionsY;
    std::vector<QString> Names;
    int ColourVariable = 0;

    Seen(const DataModel& m, int x, int g)
        : Values(m.Continuous()[x].begin(), m.Continuous()[x].end()), Present(m.Present()[x]),
          Texts(m.Categorical()[g]), Labels(m.Group()[g].Name), Codes(m.Code()[g]), Sliced(m.Sliced()), Names(m.Variable()),
          ColourVariable(m.ColourVariable())
    {
        for (int j = 1; j <= m.Observations(); ++j) Levels.push_back(m.ColourLevelOf(j));
        for (int j = 1; j <= UBound(m.Observation()); ++j) PositionsY.push_back(m.Observation()[j].PositionY);
    }
    friend bool operator==(const Seen& a, const Seen& b)
    {
        return a.Values == b.Values && a.Present == b.Present && a.Texts == b.Texts && a.Labels == b.Labels &&
               a.Codes == b.Codes && a.Sliced == b.Sliced && a.Levels == b.Levels && a.PositionsY == b.PositionsY &&
               a.Names == b.Names && a.ColourVariable == b.ColourVariable;
    }
};

TEST(ModelPart, EqualsTheModelOnTheNamedVariablesAndIsEmptyElsewhere)
{
    PartDoc data;
    const DataModel& m = data.Model();
    const int x = m.NumericOfColumn(2), y = m.NumericOfColumn(4);
    const int g = m.CategoricalOfColumn(1), h = m.CategoricalOfColumn(3);
    m.Observation().Make();
    const DataModel part = m.Part({x}, {g}, true);

    EXPECT_TRUE(Seen(part, x, g) == Seen(m, x, g));
    EXPECT_TRUE(part.Observation().SharesWith(m.Observation())) << "the observations are shared, not copied";
    EXPECT_EQ(part.Code()[g].data(), m.Code()[g].data()) << "the level codes are shared, not copied";
    EXPECT_EQ(part.ColourLevel().data(), m.ColourLevel().data()) << "the colour levels are shared, not copied";
    EXPECT_EQ(part.Observations(), m.Observations());
    EXPECT_EQ(part.ContinuousVariable(), m.ContinuousVariable());
    EXPECT_EQ(part.CategoricalVariable(), m.CategoricalVariable());
    EXPECT_EQ(part.Groups(), m.Groups());
    EXPECT_EQ(part.NumericOfColumn(4), y);
    EXPECT_EQ(part.ColumnOfCategorical(h), 3);
    EXPECT_EQ(part.Sheet(), nullptr);

    EXPECT_TRUE(part.Continuous()[y].empty());
    EXPECT_TRUE(part.Present()[y].empty());
    EXPECT_TRUE(part.Categorical()[h].empty());
    EXPECT_TRUE(part.Code()[h].empty());

    const DataModel bare = m.Part({}, {}, false);
    EXPECT_EQ(UBound(bare.Observation()), 0);
    EXPECT_TRUE(bare.Continuous()[x].empty());
}

TEST(ModelPart, KeepsItsContentThroughTheDocumentsEdits)
{
    PartDoc data;
    const DataModel& m = data.Model();
    const int x = m.NumericOfColumn(2), g = m.CategoricalOfColumn(1);
    m.Observation().Make();
    const DataModel part = m.Part({x}, {g}, true);
    const Seen taken(part, x, g);

    const std::vector<QString>& labels = m.Group()[g].Name;
    DataDocument::Access{data.Doc}.ApplyLevelOrder(g, {0, 2, 1, 3}, {QString(), labels[2], labels[1], labels[3]});
    ASSERT_FALSE(m.Code()[g] == taken.Codes) << "the level order reached the document's codes";
    CellEdit::Type(data.Doc, data.View, 0, 1, QStringLiteral("7.25"));
    CellEdit::Type(data.Doc, data.View, 1, 0, QStringLiteral("s"));
    data.Doc.ChangeColour(3);
    data.Doc.ChangeSlice({{1, 1, false, {QStringLiteral("p")}}});
    DataDocument::Access{data.Doc}.ApplySort(data.Doc.SortedRows(1, true));
    std::mt19937_64 random(7);
    for (int j = 1; j <= m.Observations(); ++j) m.Observation().Step(j, 0.5, random);
    ASSERT_NE(m.Continuous()[x][1], taken.Values[1]) << "the edits reached the document";

    EXPECT_TRUE(Seen(part, x, g) == taken);
}

// A part steps its own observations with its own generator: the same seed moves them the
// same way as the model's own would move, and the model's stay where they were.
TEST(ModelPart, StepsItsObservationsApart)
{
    PartDoc data;
    const DataModel& m = data.Model();
    m.Observation().Make();
    const DataModel part = m.Part({}, {}, true);
    const DataModel twin = m.Part({}, {}, true);
    const double before = m.Observation()[2].PositionY;
    std::mt19937_64 first(11), second(11);
    for (int step = 0; step < 3; ++step) {
        part.Observation().Step(2, 0.3, first);
        twin.Observation().Step(2, 0.3, second);
    }
    EXPECT_EQ(part.Observation()[2].PositionY, twin.Observation()[2].PositionY);
    EXPECT_EQ(part.Observation()[2].VelocityX, twin.Observation()[2].VelocityX);
    EXPECT_NE(part.Observation()[2].PositionY, before);
    EXPECT_EQ(m.Observation()[2].PositionY, before);
}

// A part taken before the observation objects are made carries the list's seed, drawn once
// by the first part taken (so the platform's generator gives one draw however many drawings
// start before the objects come back): it makes them where it is first read, the model's stay
// unmade until it takes them back, and every part makes the same objects.
TEST(ModelPart, MakesItsObservationsWhereItIsRead)
{
    PartDoc data;
    const DataModel& m = data.Model();
    ASSERT_FALSE(m.Observation().Made());
    Platform::SequenceRandom draws({0.25});
    const DataModel part = m.Part({}, {}, true);
    const DataModel twin = m.Part({}, {}, true);
    EXPECT_EQ(draws.Next, 1u) << "one draw, by the first part taken";
    EXPECT_FALSE(part.Observation().Made());

    std::vector<double> positions;
    for (int j = 1; j <= m.Observations(); ++j) {
        const ObservationClass& o = part.Observation()[j];
        for (const double v : {o.PositionX, o.PositionY, o.VelocityX, o.VelocityY}) {
            EXPECT_TRUE(v >= -1.0 && v < 1.0) << v;
            positions.push_back(v);
        }
        EXPECT_EQ(o.PositionY, twin.Observation()[j].PositionY);
        EXPECT_EQ(o.VelocityX, twin.Observation()[j].VelocityX);
    }
    EXPECT_EQ(std::set<double>(positions.begin(), positions.end()).size(), positions.size());
    EXPECT_TRUE(part.Observation().Made());
    EXPECT_FALSE(m.Observation().Made()) << "the part made its own";

    m.Observation().Follow(part.Observation());
    EXPECT_TRUE(m.Observation().SharesWith(part.Observation()));
}

} // namespace

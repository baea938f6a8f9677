// A column written lands as a classification of the columns written alone: every other
// variable keeps its arrays and counted levels through the edit, its Undo and its Redo, and
// the model at each step equals the sheet classified and levelled whole.
#include "common/DocumentAccess.h"
#include "common/ModelsAlike.h"
#include "document/CellEdit.h"
#include "document/ColumnWriteEdit.h"
#include "document/DataDocument.h"
#include "document/PlainView.h"
#include "model/BuiltTable.h"
#include "model/CellColumn.h"
#include "model/SheetModel.h"
#include "model/TextImport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using ModelsAlike::HeldLevels;
using ModelsAlike::WholeModel;

namespace {

// x: numbers all distinct; g: three texts; y: two numbers (numeric and categorical); id: a
// text a row.
struct LandingDocument {
    std::shared_ptr<DataDocument> Held;
    DataDocument& Doc;
    PlainView View{Doc};
    LandingDocument() : Held(DataDocument::FromTable(BuiltTable::Build(TextImport::Read(Table())).value())), Doc(*Held) {}

    static QString Table()
    {
        QString text = QStringLiteral("x,g,y,id\n");
        const char* const groups[] = {"p", "q", "r"};
        for (int i = 1; i <= 40; ++i)
            text += QStringLiteral("%1.5,%2,%3,n%4\n").arg(i).arg(QLatin1String(groups[i % 3])).arg(i % 2).arg(i);
        return text;
    }
    // Column c (from 0; below 0 a new one, "New") written with the texts of rows made by text.
    void Write(int c, const std::function<QString(int)>& text)
    {
        std::vector<QString> cells;
        for (int r = 0; r < Doc.Sheet().RowCount(); ++r) cells.push_back(text(r));
        ColumnWriteEdit::Write(Doc, View, QStringLiteral("Write"),
                               {{c, c < 0 ? QStringLiteral("New") : QString(), CellColumn::FromTexts(cells), false}});
    }
    std::string Difference(const std::vector<DataModel::ColumnKind>& kinds = {}) const
    {
        return ModelsAlike::Difference(Doc.Model(), WholeModel(Doc.Sheet(), Doc.Model().OriginalVariables(), kinds));
    }
    std::vector<QString> Levels(int c) const
    {
        std::vector<QString> labels;
        Doc.Model().Names(Doc.Model().CategoricalOfColumn(c), labels);
        return {labels.begin() + 1, labels.end()};
    }
};

} // namespace

// x written over with words turns categorical, so g, y and id move to other categorical
// indices, and a new column comes at the right: g, y and id keep their levels' very arrays
// through the edit, its Undo and its Redo.
TEST(ColumnWriteLanding, UnchangedVariablesKeepTheirLevelsThroughWriteUndoAndRedo)
{
    LandingDocument data;
    const std::vector<DataModel::ColumnKind> opened = data.Doc.ColumnKinds();
    const HeldLevels before(data.Doc.Model());
    const auto words = [](int r) { return QStringLiteral("w%1").arg(r % 4); };
    const auto fifths = [](int r) { return QString::number(r % 5); };

    data.Write(0, words);
    data.Write(-1, fifths);
    ASSERT_EQ(data.Doc.Model().KindOfColumn(1), DataModel::ColumnKind::Categorical);
    for (int c : {2, 3, 4}) EXPECT_TRUE(before.Kept(data.Doc.Model(), c)) << "written: column " << c;
    EXPECT_EQ(data.Difference(), "");
    const HeldLevels written(data.Doc.Model());

    ASSERT_TRUE(data.Doc.Undo());
    ASSERT_TRUE(data.Doc.Undo());
    EXPECT_EQ(data.Doc.Model().KindOfColumn(1), DataModel::ColumnKind::Numeric);
    for (int c : {2, 3, 4}) EXPECT_TRUE(before.Kept(data.Doc.Model(), c)) << "undone: column " << c;
    EXPECT_EQ(data.Difference(opened), "");

    ASSERT_TRUE(data.Doc.Redo());
    ASSERT_TRUE(data.Doc.Redo());
    for (int c : {2, 3, 4}) EXPECT_TRUE(before.Kept(data.Doc.Model(), c)) << "redone: column " << c;
    EXPECT_EQ(data.Difference(), "");
    for (int c : {1, 5}) EXPECT_FALSE(written.Kept(data.Doc.Model(), c)) << "redone: column " << c << " is written anew";
}

// A cell typed into y leaves its kind and the facts of its values as they were until the
// next classification: the column written beside it then judges y again, as a whole
// classification does, whether the cell names another kind or only widens the range.
TEST(ColumnWriteLanding, AColumnTypedSinceItsClassificationIsJudgedAgain)
{
    struct Typed {
        int Row;
        const char* Text;
        DataModel::ColumnKind Kind;
    };
    for (const Typed& typed : {Typed{0, "many", DataModel::ColumnKind::Categorical},
                               Typed{5, "1000.5", DataModel::ColumnKind::NumericGroup}}) {
        LandingDocument data;
        CellEdit::Type(data.Doc, data.View, typed.Row, 2, QString::fromUtf8(typed.Text));
        ASSERT_EQ(data.Doc.Model().KindOfColumn(3), DataModel::ColumnKind::NumericGroup);
        const HeldLevels before(data.Doc.Model());
        data.Write(-1, [](int r) { return QString::number(r); });
        EXPECT_EQ(data.Doc.Model().KindOfColumn(3), typed.Kind) << typed.Text;
        EXPECT_TRUE(before.Kept(data.Doc.Model(), 4)) << typed.Text;
        EXPECT_EQ(data.Difference(), "") << typed.Text;
    }
}

// Levels kept from a count stand in the order chosen for them; another order chosen puts
// its labels first and the rest as counted, not as the order before left them.
TEST(ColumnWriteLanding, AnotherOrderChosenStandsOnTheLevelsAsCounted)
{
    LandingDocument data;
    DataDocument::Access access{data.Doc};
    const std::vector<QString> counted = data.Levels(2);
    ASSERT_EQ(counted.size(), 3u);
    access.SetChosenOrder(2, {QString(), counted.back()});
    access.Slice();
    EXPECT_EQ(data.Levels(2), (std::vector<QString>{counted[2], counted[0], counted[1]}));
    access.SetChosenOrder(2, {QString(), counted.front()});
    access.Slice();
    EXPECT_EQ(data.Levels(2), counted);
    access.SetChosenOrder(2, {});
    access.Slice();
    EXPECT_EQ(data.Levels(2), counted);
    EXPECT_FALSE(data.Doc.Model().Group()[static_cast<std::size_t>(data.Doc.Model().CategoricalOfColumn(2))].Chosen);
}

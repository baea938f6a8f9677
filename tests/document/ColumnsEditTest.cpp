// Columns inserted and deleted, undone and done again, with no window: the slice's
// conditions on columns the change left in place stay as they are.
#include "document/ColumnsEdit.h"
#include "document/DataDocument.h"
#include "document/PlainView.h"
#include "model/BuiltTable.h"
#include "model/SheetModel.h"
#include "model/TextImport.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ColumnsEdit, UndoAndRedoKeepTheConditionsOfColumnsLeftInPlace)
{
    const std::shared_ptr<DataDocument> held =
        DataDocument::FromTable(BuiltTable::Build(TextImport::Read(QStringLiteral("Group,X,Y\na,1,2\nb,3,4\na,5,6\n"))).value());
    DataDocument& doc = *held;
    PlainView view(doc);
    SliceCondition kept;
    kept.Id = 7;
    kept.Column = 1;
    kept.Inside = {QStringLiteral("a")};
    doc.ChangeSlice({kept});
    const std::vector<SliceCondition> slice = doc.SliceConditions();
    ASSERT_EQ(slice.size(), 1u);

    // A column inserted or deleted right of the condition's column moves nothing of it.
    struct Case {
        const char* Name;
        bool Inserts;
    };
    for (const Case& c : {Case{"insert", true}, Case{"delete", false}}) {
        if (c.Inserts) ColumnsEdit::Insert(doc, view, 2);
        else ColumnsEdit::Delete(doc, view, {2});
        EXPECT_EQ(doc.SliceConditions(), slice) << c.Name << " done";
        ASSERT_TRUE(doc.Undo());
        EXPECT_EQ(doc.SliceConditions(), slice) << c.Name << " undone";
        ASSERT_TRUE(doc.Redo());
        EXPECT_EQ(doc.SliceConditions(), slice) << c.Name << " redone";
        ASSERT_TRUE(doc.Undo());
    }
    EXPECT_EQ(doc.Sheet().ColumnCount(), 3);
}

// The documents the application keeps open, without a window: a document opened is listed
// until it is closed, and lives on, whole, only while something still holds it.
#include "document/DataDocument.h"
#include "document/DocumentList.h"
#include "model/SheetModel.h"

#include <gtest/gtest.h>

#include <memory>

TEST(DocumentList, KeepsEachDocumentUntilItCloses)
{
    DocumentList list;
    const std::shared_ptr<DataDocument> first = list.Open();
    std::weak_ptr<DataDocument> second =
        list.Open(DataDocument::FromCells({QStringLiteral("X")}, {{QStringLiteral("1"), QStringLiteral("2")}}, 2, 1));
    ASSERT_EQ(list.Documents().size(), 2u);
    EXPECT_NE(first.get(), second.lock().get());

    // The last view of the second one has gone: it leaves the list and, held by nothing
    // else, goes altogether; the first stays as it was.
    list.Close(*second.lock());
    EXPECT_TRUE(second.expired());
    ASSERT_EQ(list.Documents().size(), 1u);
    EXPECT_EQ(list.Documents().front(), first);

    // A view that still holds a closed document keeps it readable until it lets go.
    list.Close(*first);
    EXPECT_TRUE(list.Documents().empty());
    EXPECT_EQ(first->Sheet().RowCount(), 0);
    // Closing what the list does not hold changes nothing.
    list.Close(*first);
    EXPECT_TRUE(list.Documents().empty());
}

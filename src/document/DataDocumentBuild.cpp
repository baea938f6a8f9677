// New documents built whole, before any view shows them: from a table the reader built,
// from cells the program made, and from a session's table and state.
#include "document/DataDocument.h"

#include "document/DocumentState.h"
#include "model/BuiltTable.h"

#include <utility>

void DataDocument::Settle() { Slice(); }

std::shared_ptr<DataDocument> DataDocument::FromTable(BuiltTable built, int confidencePercent)
{
    auto document = std::make_shared<DataDocument>(confidencePercent);
    document->TakeTable(std::move(built));
    // The table comes counted and levelled, every row inside: no slice to count again (a
    // second count of a large file's levels would raise the peak of its opening).
    document->fileWritten_ = false;
    return document;
}

std::shared_ptr<DataDocument> DataDocument::FromCells(std::vector<QString> headings,
                                                      const std::vector<std::vector<QString>>& columns, int rows,
                                                      int originalVariables, int confidencePercent)
{
    auto document = std::make_shared<DataDocument>(confidencePercent);
    document->SetTable(std::move(headings), columns, rows, originalVariables);
    document->Classify();
    document->Settle();
    // Rows that no file holds: closing asks before they are lost.
    if (rows > 0) document->MarkNowhereOnDisk();
    return document;
}

std::shared_ptr<DataDocument> DataDocument::FromSession(BuiltTable built, const DocumentState& state, bool unsaved)
{
    std::shared_ptr<DataDocument> document = FromTable(std::move(built));
    TakeState(*document, state);
    document->Settle();
    // Taking the state is no change of the user's: nothing before it can be undone.
    document->ForgetHistory();
    if (unsaved) document->MarkNowhereOnDisk();
    return document;
}

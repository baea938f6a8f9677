/*
 * Documents are told apart by address, and the list is one owner among others, so closing one here
 * need not destroy it.
 */
#include "document/DocumentList.h"

#include "document/DataDocument.h"

#include <algorithm>

std::shared_ptr<DataDocument> DocumentList::Open()
{
    return documents_.emplace_back(std::make_shared<DataDocument>());
}

std::shared_ptr<DataDocument> DocumentList::Open(std::shared_ptr<DataDocument> built)
{
    // Opening a listed document again keeps its one entry in place.
    if (std::find(documents_.begin(), documents_.end(), built) == documents_.end()) documents_.push_back(built);
    return built;
}

void DocumentList::Close(const DataDocument& doc)
{
    std::erase_if(documents_, [&](const std::shared_ptr<DataDocument>& open) { return open.get() == &doc; });
}

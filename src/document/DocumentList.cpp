#include "document/DocumentList.h"

#include "document/DataDocument.h"

std::shared_ptr<DataDocument> DocumentList::Open()
{
    return documents_.emplace_back(std::make_shared<DataDocument>());
}

void DocumentList::Close(const DataDocument& doc)
{
    std::erase_if(documents_, [&](const std::shared_ptr<DataDocument>& open) { return open.get() == &doc; });
}

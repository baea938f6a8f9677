#pragma once
// The documents open in the program, which the application keeps. A data window shows one
// of them and holds it while it shows it; when the last view of a document has closed (it
// asked about unsaved changes first) the document goes from the list, and goes altogether
// once its last view has let go of it.
#include <memory>
#include <vector>

class DataDocument;

class DocumentList {
public:
    // A new, empty document, kept in the list.
    std::shared_ptr<DataDocument> Open();
    // A document built whole before any view shows it (DataDocument::FromTable), kept in
    // the list.
    std::shared_ptr<DataDocument> Open(std::shared_ptr<DataDocument> built);
    // The document goes from the list; nothing when the list does not hold it.
    void Close(const DataDocument& doc);
    // The documents open, oldest first.
    const std::vector<std::shared_ptr<DataDocument>>& Documents() const { return documents_; }

private:
    std::vector<std::shared_ptr<DataDocument>> documents_;
};

#pragma once
// One data set apart from every window: the sheet of cells (the master copy), the typed
// model built from it, the file it came from, the history of its named edits for Undo and
// Redo, and a revision number raised by every change of what the windows read. The data
// window owns one and shows it; the windows that read it compare the revision they derived
// from with Revision() to tell whether what they show is still current. Nothing here is a
// widget: the history applies an edit through the edit itself (DataEdit), which knows its
// window.
#include "model/DataModel.h"
#include "model/DiskStamp.h"

#include <QString>

#include <cstdint>
#include <memory>

class QUndoStack;
class SheetModel;

// One named edit of a document as the history keeps it, done already when recorded: Apply
// undoes it (forward false) or does it again (forward true), then the windows follow.
class DataEdit {
public:
    virtual ~DataEdit() = default;
    // The edit's name as the Edit menu shows it after "Undo " and "Redo ".
    virtual QString Name() const = 0;
    virtual void Apply(bool forward) = 0;
    // The memory the edit keeps, roughly, in bytes: the history's bound counts it.
    virtual std::int64_t Bytes() const = 0;
    // False for an edit that changes nothing that Save writes (colouring): the modified mark
    // ignores it.
    virtual bool ChangesFile() const = 0;
};

class DataDocument {
public:
    DataDocument();
    ~DataDocument();
    DataDocument(const DataDocument&) = delete;
    DataDocument& operator=(const DataDocument&) = delete;

    // The typed model and the sheet of cells; only the named edits write them.
    const DataModel& Model() const { return model_; }
    DataModel& EditModel() { return model_; }
    const SheetModel& Sheet() const { return *sheet_; }
    SheetModel& EditSheet() { return *sheet_; }

    // The file read from or last saved to (empty when none), and how it was on disk then.
    const QString& File() const { return file_; }
    const DiskStamp& Stamp() const { return stamp_; }
    void SetFile(const QString& file, const DiskStamp& stamp);

    // Raised by every change of the cells, the model, the slice or the colouring.
    std::uint64_t Revision() const { return revision_; }
    void Raise() { ++revision_; }

    // The history of the named edits (Qt's undo stack: index, clean index, texts).
    QUndoStack& History() { return *history_; }
    const QUndoStack& History() const { return *history_; }
    // Keeps an edit that has been done; the oldest edits are let go while the history holds
    // more than HistoryBytes.
    void Record(std::shared_ptr<DataEdit> edit);
    // Forgets every edit (a new table): nothing before it can be undone.
    void ForgetHistory();
    static constexpr std::int64_t HistoryBytes = std::int64_t{256} << 20;
    // The memory the history keeps, as its edits count it.
    std::int64_t HistoryKept() const;

    // True while the document holds what its file does not: an edit that Save writes lies
    // between the saved state and the present, or the saved state can no longer be reached
    // (data made in the program, an edit let go of, a file written over by another window).
    bool Unsaved() const;
    // The present state is the file's.
    void MarkSaved();
    // The present state exists nowhere on disk, whatever Undo does.
    void MarkNowhereOnDisk();

private:
    std::unique_ptr<SheetModel> sheet_;
    DataModel model_;
    QString file_;
    DiskStamp stamp_;
    std::uint64_t revision_ = 0;
    std::unique_ptr<QUndoStack> history_;
    // True while the history is rebuilt or let go: its steps then do nothing.
    bool replaying_ = false;
    // Let go of the oldest edits until the history keeps no more than HistoryBytes.
    void Bound();
};

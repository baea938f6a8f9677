#pragma once
// One data set apart from every window: the sheet of cells (the master copy), the typed
// model built from it, the file it came from, the slice (its conditions) and the
// colouring, the history of its named edits for Undo and Redo, a revision number raised by
// every change of what the windows read, what the named edits do to the sheet and the
// model, the windows that follow it and the confidence level they draw at. The application
// keeps the documents open (DocumentList); a data window is a view of one (DocumentView:
// the sheet, the slice windows, the legend, the modified mark). Each named edit is a
// command that the document carries out and keeps (Carry), and applies Undo and Redo
// through; the windows that read it compare the revision they derived from with Revision()
// to tell whether what they show is still current. Nothing here is a widget: the
// history applies an edit through the edit itself (DataEdit), which reaches the view
// through DocumentView.
#include "document/LevelCount.h"
#include "document/SliceCondition.h"
#include "model/DataModel.h"
#include "model/DiskStamp.h"
#include "model/TextIndex.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct BuiltTable;
class CellColumn;
class RowSort;
struct ColumnMove;
class DocumentView;
struct DocumentState;
class QUndoStack;
class SheetModel;

// A window that follows a document (an analysis or a graph): told of every change, and let
// go of when the document goes.
class DocumentFollower {
public:
    // The document changed (or its confidence level, or the hues): the window derives again
    // where what it shows was derived from other data.
    virtual void DocumentChanged() = 0;
    // The document is going: the window no longer reaches it.
    virtual void DocumentGone() = 0;
    // Columns were inserted or deleted and the model classified anew, before the window is
    // told of the change: the window's choices follow their columns (ColumnMove.h).
    virtual void ColumnsMoved(const ColumnMove& move) { (void)move; }

protected:
    ~DocumentFollower() = default;
};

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
    // True when view is a window the edit opened (a sample) and that has not closed since.
    virtual bool Opened(const DocumentView& view) const
    {
        (void)view;
        return false;
    }
};

class DataDocument {
public:
    // An empty document (its one empty column editable in place), at that confidence level.
    explicit DataDocument(int confidencePercent = 95);
    ~DataDocument();
    DataDocument(const DataDocument&) = delete;
    DataDocument& operator=(const DataDocument&) = delete;
    // Tests reach the writers through Access, which they define.
    struct Access;

    // ---- New documents, built whole before a view shows them (DataDocumentBuild.cpp) ----
    // The document of a table as the reader built it (a file opened, text pasted): its
    // columns editable in place, sliced and coloured, nothing to undo. Save is offered
    // although nothing is edited: the program has not written the file (SaveOffered).
    static std::shared_ptr<DataDocument> FromTable(BuiltTable built, int confidencePercent = 95);
    // The document of cells the program made (a copy of rows, a sample, data generated): the
    // first originalVariables columns editable in place, classified and sliced. Holding rows
    // that no file holds, it is unsaved.
    static std::shared_ptr<DataDocument> FromCells(std::vector<QString> headings,
                                                   const std::vector<std::vector<QString>>& columns, int rows,
                                                   int originalVariables, int confidencePercent = 95);
    // The document of a session: its table, then the state the session kept beside it (the
    // types, level orders, slice, colouring and confidence level), nothing to undo; unsaved
    // when the session says the document held what its file does not.
    static std::shared_ptr<DataDocument> FromSession(BuiltTable built, const DocumentState& state, bool unsaved);

    // The typed model and the sheet of cells, read only: the named edits below and the edit
    // commands are their only writers, and the data window, whose view edits the sheet's cells
    // in place, holds the sheet whole.
    const DataModel& Model() const { return model_; }
    const SheetModel& Sheet() const { return *sheet_; }

    // The file read from or last saved to (empty when none), and how it was on disk then.
    const QString& File() const { return file_; }
    const DiskStamp& Stamp() const { return stamp_; }
    void SetFile(const QString& file, const DiskStamp& stamp);

    // Raised by every change of the cells, the model, the slice or the colouring; the
    // model's counts follow the cells at every raise (FollowCounts), then the colour levels
    // (FollowColour), so no window reads a revision whose counts or colours are another's.
    std::uint64_t Revision() const { return revision_; }
    // ---- The counts (DataDocumentCounts.cpp) ----
    // The column (from 1) whose values are the data set's counts, each row standing for that
    // many alike observations (Edit > Counts, CountsEdit); 0 for none. Kept by its column: a
    // rename keeps it, a delete of the column drops it (Undo brings it back), a new table
    // has none.
    int CountsColumn() const { return countsColumn_; }
    // Why the column's values cannot serve as counts now (an edit since made a count 2.5, or
    // emptied one), in the user's words; empty while they serve, or with none. While a
    // reason stands the model carries no counts: every window counts each row once, and
    // says so, until the cell is mended or the edit undone.
    const QString& CountsRefusal() const { return countsRefusal_; }
    // The observations the rows stand for: the sum of the counts in force (the rows without).
    double CountedTotal() const { return countedTotal_; }

    // ---- The views that show the document ----
    // A view shows the document from now on: the modified mark it shows follows the
    // history. The first view is the one whose state the edits keep beside the cells.
    void AddView(DocumentView& view);
    // The view no longer shows the document.
    void RemoveView(const DocumentView& view);
    // How many views show the document: closing the last one asks about unsaved changes,
    // and the document closes with it (DocumentList).
    int ViewCount() const { return static_cast<int>(views_.size()); }

    // ---- The history of the named edits (DataDocumentHistory.cpp) ----
    // The name that the next change recorded takes in the Edit menu, in place of its own;
    // an empty name clears it.
    void NameNextEdit(const QString& name) { editName_ = name; }
    // An Undo, a Redo or an edit carried out is being applied: followers are told once it
    // is done.
    bool Changing() const { return applying_; }
    // The view shows where the history stands: the modified mark, Save offered when the data
    // changed, the menus.
    void ShowHistory(bool dataChanged) const;
    // Edit > Undo and Redo: the last change undone, or the last undone one done again, and
    // every follower told; false (nothing done) while a change is open or none is there.
    bool Undo();
    bool Redo();
    // Qt's undo stack: index, clean index, texts.
    QUndoStack& History() { return *history_; }
    const QUndoStack& History() const { return *history_; }
    // Carries out an edit not yet done (its Apply(true), the same as every Redo), then keeps
    // it as Record does and shows the history; the followers are told once, after. Every
    // named change of the data is carried this way (CellEdit, ColumnWriteEdit, TypesEdit,
    // OrderEdit, SliceColourEdit; a sort and a change of rows or columns keep themselves).
    void Carry(std::shared_ptr<DataEdit> edit);
    // What prepares a change and the change as one step: the edits recorded from HoldEdits
    // on are held aside, done but not in the history, until JoinNextEdit; the next edit
    // recorded then takes them with it, as one step under its own name whose Undo undoes
    // them too. ReleaseHeld puts them in the history as they are (nothing followed them), as
    // does an Undo or a Redo.
    void HoldEdits();
    void JoinNextEdit();
    void ReleaseHeld();
    // Edit i of the history (from 0, oldest first; History().index() of them are done), null
    // out of range; the edit Undo would undo is Edit(History().index() - 1).
    const DataEdit* Edit(int i) const;
    static constexpr std::int64_t HistoryBytes = std::int64_t{256} << 20;
    // The memory the history keeps, as its edits count it.
    std::int64_t HistoryKept() const;

    // True while the document holds what its file does not: an edit that Save writes lies
    // between the saved state and the present, or the saved state can no longer be reached
    // (data made in the program, an edit let go of, a file written over by another window).
    bool Unsaved() const;
    // File > Save is offered: the document is unsaved, or was read from a file that the
    // program has not written since.
    bool SaveOffered() const { return Unsaved() || !fileWritten_; }
    // The present state is the file's, as the program wrote it.
    void MarkSaved();
    // Where the history stands, as a save that began there marks it saved when it ends: its
    // index and the edit before it (null at the start).
    struct SavedPlace {
        int Index = 0;
        const DataEdit* Last = nullptr;
    };
    SavedPlace Place() const;
    // Whether the history stands there still.
    bool AtPlace(const SavedPlace& place) const;
    // The state at place is the file's: an edit made since it keeps the present unsaved; one
    // the history no longer reaches leaves every state unsaved.
    void MarkSaved(const SavedPlace& place);
    // The present state exists nowhere on disk, whatever Undo does.
    void MarkNowhereOnDisk();

    // ---- Levels (DataDocumentLevels.cpp) ----
    // The order of the levels the user chose for column c (from 1) with Edit > Order, by
    // label from index 1; empty where none was chosen. A new table forgets every one.
    const std::vector<QString>& ChosenOrder(int c) const;

    // ---- The named edits' changes of the sheet and model (DataDocumentEdits.cpp) ----
    // Each column's kind as classified (by column from 1, index 0 unused).
    std::vector<DataModel::ColumnKind> ColumnKinds() const;
    // The variable the observations are coloured by (from 1), 0 for none.
    int ColourVariable() const { return model_.ColourVariable(); }
    // The sort by sheet column (from 0): new row i holds the row that was rows[i] (from 0).
    std::vector<int> SortedRows(int column, bool descending) const;
    // ---- Sorts beside the view (DataDocumentSort.cpp) ----
    // What a sort is to the history: a new one, recorded once it lands, or the Redo or the
    // Undo of one recorded, which the history has passed already.
    enum class SortStep { New, Done, Undone };
    // The rows put in the order of sort (RowSort, taken from this document) as ApplySort
    // puts them: here at once, or beside the first view's window where it is long
    // (DocumentView::SortBeside). Until it lands the sheet and the model stand whole as
    // before it; landed hears the order, on this thread, once the rows stand in it. Every
    // other change, Undo and Redo first settles it (SettleSort), so that they land after it.
    void SortRows(std::shared_ptr<RowSort> sort, SortStep step, std::function<void(const std::vector<int>&)> landed);
    // A sort beside the view has yet to land.
    bool Sorting() const { return sorting_ != nullptr; }
    // The view's sort ended: the rows take its order, unless a later change gave it up; sorted
    // again here where the data it read changed meanwhile.
    void LandSort(const std::shared_ptr<RowSort>& sort);
    // The user cancelled the sort: nothing changed; an Undo or a Redo that began it is taken
    // back in the history, the data untouched.
    void CancelSort();
    // A sort beside yet to land is done at once, here, and lands: the order it put the rows
    // in (new row i holds the row that was [i]), none when no sort was to land. A change
    // the user made on the rows as they stood before follows them to their new places.
    std::vector<int> SettleSort();
    // What a legend of the colouring shows: the range shaded, or the levels and their counts.
    struct ColourKey {
        QString Name;
        bool Shading = false;
        double Minimum = 0.0;
        double Maximum = 0.0;
        // The level names, from 1, shared with the model (an identifier's half a million
        // names are not copied for a legend of fifty rows).
        SharedColumn<QString> Labels;
        std::vector<double> Counts;
    };
    // The legend's key of the colouring as it stands, none while nothing is coloured. The
    // model's colour levels and this key follow every change of the document (FollowColour,
    // at every raise of the revision, the last step of a slice too): a view only shows them.
    const std::optional<ColourKey>& Colouring() const { return colourKey_; }

    // ---- The slice and the colouring (DataDocumentSlice.cpp) ----
    // The slice's conditions, in the order they were made; none: every observation inside.
    const std::vector<SliceCondition>& SliceConditions() const { return slice_; }
    // The labels of column c's categorical view (c from 1) as a slice lists them: in the
    // order they first occur, a missing one left out; none when c has no categorical view.
    // Shared with whoever holds them; found again only once the column's texts changed.
    std::shared_ptr<const TextIndex> SliceLabels(int c) const;
    // The numbers of those labels (from 1) in the order a slice window lists them, the
    // first row's first: the labels of the order chosen for column c first, in that order,
    // then the others as they first occur; empty where no order was chosen (they all stand
    // as they first occur). (DataDocumentLevels.cpp)
    std::vector<int> SliceLabelOrder(int c, const TextIndex& labels) const;
    // The column a new condition takes: the first variable treated as categorical; 0 for none.
    int FirstSliceColumn() const;
    // A new condition with a name of its own, on FirstSliceColumn, keeping nothing inside
    // (the user ticks what is to be inside).
    SliceCondition NewSliceCondition();
    // The named changes "Slice" and "Colour": the slice's conditions become these, or the
    // observations are coloured by that variable (as ColourBy). Each is recorded for Undo
    // (SliceColourEdit) and carried out by the edit itself, now and at every Redo; the view
    // shows it. A change that changes nothing is shown and not recorded.
    void ChangeSlice(std::vector<SliceCondition> conditions);
    void ChangeColour(int variable);
    // Where the levels of a slice set anew are counted: here, at once; or, for the named
    // change "Slice" done (made or redone) or undone, beside the first view's window where
    // they are long to count, a Cancel of the count taking that change back.
    enum class SliceCount { Here, Done, Undone };
    // A count of the levels beside the view has yet to land.
    bool Counting() const { return counting_ != nullptr; }
    // The user cancelled the count: the change that began it is taken back (its Undo, or the
    // Redo of the Undo that began it); the history and the model stay whole.
    void CancelCount();

    // ---- The windows that follow, and the confidence level (DataDocumentRoster.cpp) ----
    // Enters a follower whose object is lifetime: its index (from 1).
    int RegisterFollower(DocumentFollower& follower, QObject& lifetime);
    // Clears entry id when it still holds that follower.
    void UnregisterFollower(int id, const DocumentFollower& follower);
    // The entries (from 1), and each one's follower and object; null once it left.
    int FollowerCount() const { return static_cast<int>(followers_.size()) - 1; }
    DocumentFollower* Follower(int i) const;
    QObject* FollowerObject(int i) const;
    // Every follower derives again, now, or when TellPending follows when later (a change
    // still being made: none derives from half a change).
    void TellFollowers(bool later) const;
    void TellPending() const;
    // The document is going: every follower is let go of.
    void LetFollowersGo();
    // The level every interval is drawn at, in percent.
    int ConfidencePercent() const { return confidencePercent_; }
    // The named change "Confidence Level": every interval drawn at that level from now on,
    // recorded for Undo (ConfidenceEdit), which changes nothing Save writes; nothing when
    // the level is already that.
    void ChangeConfidence(int percent);

private:
    // ---- What the edits, the builders and the session's state change: the document's
    // writers, reached only from its own folder (the friends below) and from tests, which
    // define Access ----
    // Keeps an edit that has been done; the oldest edits are let go while the history holds
    // more than HistoryBytes.
    void Record(std::shared_ptr<DataEdit> edit);
    // Level k of categorical variable v becomes level newLevel(k), and level k is named
    // labels(k) (both from index 1): the codes and labels of the model, nothing else.
    void ApplyLevelOrder(int v, const std::vector<int>& newLevel, const std::vector<QString>& labels);
    // The sheet's cell (row, column from 0) takes the text typed, and the model takes it.
    void TypeCell(int row, int column, const QString& text);
    // The sheet's rows put in that order, and the model's observations with them: the cells'
    // codes and numbers move, never a text, and nothing is classified anew. The levels are
    // counted again, since levels of equal counts stand by the rows' order; each keeps its
    // label, so the orders chosen and every window's choice of a level stay.
    void ApplySort(const std::vector<int>& rows);
    // Edit > Types: column c (from 1) treated as categorical, or else as numeric; true when
    // that changed. A kind the column's cells do not allow is refused (false, nothing changed).
    bool TreatColumnAs(int c, bool categorical);
    // The conditions become these as they are (an edit undone or done again); Slice follows.
    void SetSliceConditions(std::vector<SliceCondition> conditions);
    // The conditions follow the data as they are now, then the slice flags from them (every
    // observation inside without one), then the levels counted inside the slice, in the
    // orders chosen. Following the data: a variable no longer treated as categorical gives
    // way to the first that is, keeping nothing; a label kept that no longer occurs is let
    // go; a condition that keeps every label occurring keeps every label to come.
    void Slice();
    void Raise();
    // The name a change recorded now takes: the one given with NameNextEdit (then cleared),
    // else its own.
    QString TakeEditName(const QString& own);
    // Keeps a change made outside the sheet (a sample drawn from it), done already.
    void KeepEdit(std::shared_ptr<DataEdit> edit);
    // Forgets every edit (a new table): nothing before it can be undone.
    void ForgetHistory();
    void SetChosenOrder(int c, std::vector<QString> labels);
    void ForgetChosenOrders() { chosenOrders_.assign(1, {}); }
    // The levels of column c (from 1), as counting them anew has just numbered them, put
    // back in the order chosen: the chosen labels first, in that order, then the others as
    // counted. Nothing where no order was chosen. KeepChosenOrders does so for every column.
    void KeepChosenOrder(int c);
    // The levels of column c (from 1) counted again from its cells and the slice, in the
    // order chosen for them where one was; nothing for a column that is not categorical.
    void CountLevels(int c);
    void KeepChosenOrders();
    // The sheet becomes the table given (the first originalVariables columns editable), or
    // the sheet and model built from one; the history and the orders chosen are forgotten.
    void SetTable(std::vector<QString> headings, const std::vector<std::vector<QString>>& columns, int rows,
                  int originalVariables);
    void TakeTable(BuiltTable built);
    // The model classified anew from the sheet, the columns styled (StyleColumns); the slice
    // and the levels follow with Slice. The types chosen with Edit > Types stay as they were
    // for every column that still has both kinds, save the columns written since the last
    // classification (SetColumn), which are judged afresh, as is every column of a new table.
    // Given kinds (by column from 1), the columns keep those kinds rather than being judged:
    // Undo and Redo put back the kinds of the state they return to. With Judging::Changed
    // only the columns whose cells changed since the last classification (CellsChanged),
    // and those added at the right, are judged: the others keep their arrays and counted
    // levels (DataModel::ClassifyChanged). That is for edits that write whole columns in
    // place or at the right; one that moves columns or rows has every column judged.
    enum class Judging { Every, Changed };
    void Classify(const std::vector<DataModel::ColumnKind>& kinds = {}, Judging judging = Judging::Every);
    // Column c's (from 1) cells changed since the last classification.
    void CellsChanged(int c);
    // Every column right-aligned; the columns that came with the data edit in place.
    void StyleColumns();
    // A new empty column at the right of the sheet; its index from 0.
    int AppendColumn(const QString& heading);
    // The cells of column c (from 0); the column is the program's residuals, which Save
    // leaves out, exactly when residuals is true. The next Classify judges its type afresh.
    void SetColumn(int c, CellColumn cells, bool residuals);
    // Colours the observations by that variable (from 1; 0 for none, as is any index out of
    // range) once FollowColour follows.
    void ColourBy(int variable);
    // The model takes the text now in the sheet's cell (row, column from 0).
    void TakeCell(int row, int column);
    // The same for rows first .. last of one column, its levels counted once.
    void TakeCells(int first, int last, int column);
    // After the types changed: the tallies counted again, and a slice condition whose variable
    // is no longer categorical moves to the first that is (as every later slicing would move
    // it), with the slice windows following; the edit open keeps it.
    void FollowTypes();
    // The slice (when slice) or the colouring set anew: the slice computed, the colour
    // levels following it, and the view shows the document. Counted beside the
    // view, the change completes when the count lands (LandCount); until then the model
    // holds the levels and flags before it, whole, and the followers are not told.
    void FollowSliceColour(bool slice, SliceCount count = SliceCount::Here);
    // The view's count ended: its levels and flags become the model's and the view shows
    // the slice, unless a later change gave the count up; counted again where the texts it
    // read changed meanwhile.
    void LandCount(const std::shared_ptr<LevelCount>& count);
    // The levels of categorical variable k put in the order of the labels given (from index
    // 1, under the system's text equality); levels not among them follow, as they stand.
    void OrderLevels(int k, const std::vector<QString>& labels);
    // The level every interval is drawn at, as ConfidenceEdit sets it.
    void SetConfidencePercent(int percent) { confidencePercent_ = percent; }
    // Sliced, the tallies and colour levels counted: a document built whole.
    void Settle();
    // Every observation's colour level from the colouring variable (the model's ColourLevel)
    // and the legend's key, read again from the model as it stands: a colouring variable the
    // data no longer have colours nothing. (DataDocumentColour.cpp)
    void FollowColour();
    std::optional<ColourKey> colourKey_;

    friend class CellEdit;
    friend class ColumnWriteEdit;
    friend class CountsEdit;
    friend class ColumnsEdit;
    friend class ConfidenceEdit;
    friend class HeadingEdit;
    friend class OrderEdit;
    friend class PasteEdit;
    friend class SampleEdit;
    friend class SliceColourEdit;
    friend class SortEdit;
    friend class TypesEdit;
    friend class RowsEdit;
    friend class ShapeEdit;
    friend class UndoSide;
    friend void TakeState(DataDocument& document, const DocumentState& state);
    friend void ShowEdited(DataDocument& doc, DocumentView& view, bool redraw);
    DataModel& EditModel() { return model_; }
    SheetModel& EditSheet() { return *sheet_; }
    std::unique_ptr<SheetModel> sheet_;
    DataModel model_;
    QString file_;
    DiskStamp stamp_;
    std::uint64_t revision_ = 0;
    std::unique_ptr<QUndoStack> history_;
    // False from a table read from a file until the program writes the document.
    bool fileWritten_ = true;
    std::vector<std::vector<QString>> chosenOrders_{{}};
    struct Following {
        DocumentFollower* Follower = nullptr;
        QPointer<QObject> Alive;
    };
    std::vector<Following> followers_{Following{}};
    mutable bool followersPending_ = false;
    int confidencePercent_ = 95;
    // The counts column (from 1, 0 for none), why it cannot serve now, and the sum of the
    // counts in force.
    int countsColumn_ = 0;
    QString countsRefusal_;
    double countedTotal_ = 0;
    // The column (from 1; 0, or one out of range, for none) named as the counts, as it
    // stands: whether its values serve is FollowCounts' to tell.
    void SetCountsColumn(int c);
    // The model's counts read again from the column named: in force when they serve, none
    // (and the reason kept) when they do not. The sheet marks the column's heading as the
    // counts' (SheetModel::MarkHeading), so the view reads the mark with the headings.
    void FollowCounts();
    std::vector<SliceCondition> slice_;
    // The name the next new condition takes.
    int nextSliceId_ = 1;
    // The conditions follow the data and the slice flags follow them, as Slice does, without
    // counting the levels; true when any observation went in or out.
    bool SliceFlags();
    // The slice flags the conditions give, the conditions following the data as SliceFlags
    // has them; nothing stored.
    std::vector<bool> ConditionFlags();
    // SliceLabels' answers, one per column asked, each with a share of the column it was read
    // from: a write to the model's column takes a copy of its own first, so while the two
    // still share their arrays, the texts are those the labels were read from.
    mutable std::vector<LevelCount::Labels> sliceLabels_;
    // Lets go of the labels kept of texts the cells have since changed, or of columns no
    // condition lists.
    void ForgetStaleLabels();
    // The count of the levels beside the view for the slice's new flags (null when none),
    // the history's index once the change that began it was made, and whether it was made
    // forward (a change or a Redo) or undone.
    std::shared_ptr<LevelCount> counting_;
    int countingIndex_ = -1;
    bool countingForward_ = true;
    // Hands the count for flags to the first view, for the change done or undone; false when
    // it runs nothing beside.
    bool CountBeside(std::vector<bool> flags, bool forward);
    // Gives the count beside up: it will not land.
    void StopCount()
    {
        if (counting_) counting_->Stop();
        counting_.reset();
    }
    // A count beside yet to land is done at once, here: every other change of the model
    // starts from the slice its conditions give.
    void SettleCount();
    // The slice counted here, from the conditions and cells as they are, and shown.
    void SliceHere();
    // A count or a sort begun by the change just made, or undone or redone, takes the
    // history's index after it.
    void MarkCounting();
    // The sort beside the view yet to land (null when none), what it is to the history, the
    // history's index once the step that began it was taken, and what follows its landing.
    std::shared_ptr<RowSort> sorting_;
    SortStep sortStep_ = SortStep::New;
    int sortIndex_ = -1;
    std::function<void(const std::vector<int>&)> sortLanded_;
    // Gives the sort beside up: it will not land.
    void StopSort();
    // The sheet and the model take the rows and arrays of a sort that has run.
    void TakeSort(RowSort& sort);
    // Forgets the history and the orders chosen, and raises the revision: a new table.
    void NewTable();
    // The columns (from 1) written since the last classification, and whether the table is
    // new since then: the next Classify keeps no type of theirs.
    std::vector<int> written_;
    bool newTable_ = true;
    // The columns (from 1) whose cells changed since the last classification, written or typed.
    std::vector<int> changed_;
    // True while the history is rebuilt or let go: its steps then do nothing.
    bool replaying_ = false;
    std::vector<DocumentView*> views_;
    QString editName_;
    // An Undo, a Redo or an edit carried out is being applied.
    bool applying_ = false;
    // The edits held aside (HoldEdits), and whether the next one recorded joins them.
    enum class Holding { None, Held, Joining };
    Holding holding_ = Holding::None;
    std::vector<std::shared_ptr<DataEdit>> held_;
    // Puts an edit on the history's stack, done already or done by the push (as a Redo does
    // it), and keeps the history within its bound.
    void Push(std::shared_ptr<DataEdit> edit, bool done = true);
    // Undo or Redo applied through the history, the followers told after.
    bool Apply(bool forward);
    // Let go of the oldest edits until the history keeps no more than HistoryBytes.
    void Bound();
};

#pragma once
// One data set in its window. The window is a view (DocumentView: DataBox over the sheet,
// the slice windows, the legend and the modified mark) of a document that the application
// keeps open (DataDocument, in DocumentList: the sheet of cells, the master copy; the typed
// model built from it; the file, the history of edits with Undo and Redo, the revision,
// what each named edit does to the sheet and model, the windows that follow it and the
// confidence level). The window holds its document while it shows it; closing the last
// view of the document asks about unsaved changes and closes the document. Every other
// window reaches the data as a DataSource (data/DataSource.h), which this window
// implements: read through const members, written only by the named changes, which the
// window hands to the document, whose history records each for Undo and Redo.
// Only src/data and the application, which makes data windows, include this header.
#include "data/AppServices.h"
#include "data/ColourHost.h"
#include "data/CutWindow.h"
#include "data/DataChild.h"
#include "data/SliceHost.h"
#include "document/DataDocument.h"
#include "data/DataSource.h"
#include "document/DocumentView.h"
#include "document/TypesEdit.h"
#include "model/DataModel.h"
#include "model/DiskStamp.h"
#include "data/LabelWindow.h"
#include "plot/PlotDataWindow.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BesideWork;
class CellColumn;
class DataSheetView;
namespace TextImport {
struct Table;
}
class QComboBox;
class QMenu;
class QUndoStack;
class SheetModel;

class DataWindow : public QWidget,
                   public DocumentWindow,
                   public DataSource,
                   public DocumentView,
                   public SliceHost,
                   public ColourHost {
    Q_OBJECT
public:
    // The window shows a new, empty document, which the application keeps open
    // (AppServices::Documents) until this view closes.
    explicit DataWindow(QWidget* parent = nullptr);
    // The window shows a document built already (DataDocument::FromTable, FromCells), its
    // sheet's columns as wide as widths gives (the sheet's own rule where empty).
    explicit DataWindow(std::shared_ptr<DataDocument> document, const QString& widths = {}, QWidget* parent = nullptr);
    ~DataWindow() override;

    // DataSource: the document the window shows (Model(), Revision()), read by every window.
    const DataDocument& Doc() const override { return *doc_; }
    QString Title() const override { return windowTitle(); }
    QString ColumnWidths() const override;
    bool ObservationSelected(int row) const override;
    // DataSource and DocumentView: the window's end ends both.
    const QObject* Lifetime() const override { return this; }
    // The history of the named changes (Edit > Undo and Redo). Its clean state is the saved
    // one; every command on it is a DataEdit.
    QUndoStack& UndoStack() { return doc_->History(); }
    const QUndoStack& UndoStack() const { return doc_->History(); }
    // Edit > Undo and Redo: the cell being typed committed first, then the document's last
    // change undone, or the last undone one done again; the windows follow as they follow
    // the change itself. Undo in a sample window that holds nothing but the sample undoes
    // the sample in its source, which closes this window.
    void Undo();
    void Redo();
    // What Edit > Undo offers here, found in one pass over the source's history: the name
    // of the change it undoes (the window's own last change, or, in a sample window that
    // holds nothing but the sample, the sample itself, which its source keeps), none when
    // there is nothing to undo here; and then why the sample this window holds is not
    // undone here (its source changed since it was drawn, and those changes are undone
    // first, there), empty otherwise.
    struct UndoOffer {
        std::optional<QString> Name;
        QString Elsewhere;
    };
    UndoOffer UndoOffered() const;
    // The name of the change Edit > Redo does again here; none when there is none, or while a
    // typed cell waits to be committed (which drops what was undone).
    std::optional<QString> RedoOffered() const;
    // The name that the next named change takes in the Edit menu ("Undo Transform"), in
    // place of its own; an empty name clears it.
    void NameNextEdit(const QString& name) override { doc_->NameNextEdit(name); }
    // The sample of these rows drawn as a new data window and kept in this window's history
    // (SampleEdit).
    void DrawSample(std::vector<int> rows) override;

    // ---- DocumentView: what the document and its history show in this view ----
    void ShowSheet(SheetModel& sheet) override;
    void ShowSlice() override;
    void ShowDocument() override;
    void ShowMark(bool unsaved) override;
    void ShowChanged(bool dataChanged) override;
    DocumentView* OpenCopy(std::vector<QString> headings, const std::vector<std::vector<QString>>& columns, int rows,
                           const QString& title) override;
    void CloseIfUntouched() override;
    bool CountBeside(const std::shared_ptr<LevelCount>& count, std::function<void()> land) override;
    // A sort of as many cells as a count beside is sorted beside too.
    bool SortBeside(const std::shared_ptr<RowSort>& sort, std::function<void()> land) override;
    // The levels of a slice are counted beside the window from this many cells
    // (observations times categorical variables): a million rows take about a tenth of a
    // second a variable of many values.
    static constexpr double CountBesideFrom = 250000;

    // ---- The named changes of the data, each one command of the document's history ----
    // The columns a command writes, as one change (ColumnWriteEdit): a new column takes 80
    // pixels, an entry left from a column that Undo took away let go.
    void WriteColumns(std::vector<WrittenColumn> columns, const QString& name) override;
    // Column c (from 0) written with these cells, one per row of the sheet however many are
    // given, as the change "Column"; it is then the program's residuals, which Save leaves
    // out of the file, exactly when residuals is true.
    void SetColumnCells(int c, std::vector<QString> cells, bool residuals = false);
    // Colours the observations by that variable (from 1; 0 for none, as is any index out of
    // range).
    void ColourBy(int variable) override;
    // Edit > Types: column c (from 1) to be treated as categorical, or else as numeric; true
    // when that changes its type. TypesChanged follows the last of them: the columns take
    // their types as one change (TypesEdit).
    bool TreatColumnAs(int c, bool categorical) override;
    void TypesChanged() override;
    QString ChooseCounts(int c) override;
    // Edit > Order: level k of categorical variable v becomes level newLevel(k), and level
    // k is named labels(k) (both from index 1).
    void ReorderLevels(int v, const std::vector<int>& newLevel, const std::vector<QString>& labels) override;

    // ---- Rows and columns inserted and deleted (DataWindowShape.cpp) ----
    // The sheet's rows and columns (from 0, ascending) that the selection names
    // (SheetSelection): a selected cell names its row and its column, a row number its row
    // only, a heading selected with Ctrl its column only; everything selected, every one.
    std::vector<int> SelectedRows() const;
    std::vector<int> SelectedColumns() const;
    // How many those are, found without listing them.
    int SelectedRowCount() const;
    int SelectedColumnCount() const;
    // Edit > Insert Row(s): as many empty rows as are selected, above the first selected
    // (one row at the end without a selection); Delete Row(s) of the selected rows; Insert
    // Column: an empty column left of the first selected (of the current cell's without one;
    // at the right end without either); Delete Column(s) of the selected columns. Each is one
    // step of the history.
    void InsertRows();
    void DeleteRows();
    void InsertColumn();
    void DeleteColumns();
    // The same at a column given (from 0), and of the columns given.
    void InsertColumnAt(int at);
    void DeleteColumnsOf(const std::vector<int>& columns);
    // Column (from 0) headed heading, one step of the history; a heading refused
    // (HeadingEdit::Refusal) is said and changes nothing.
    void RenameColumnTo(int column, const QString& heading);
    // The contextual menu of heading column (from 0): Select Column, Insert Column (left of
    // it), Rename Column... (a window-modal box asking for the heading), Delete Column (it,
    // or every column selected whole when it is one of them), Sort Ascending and Sort
    // Descending (as a click on it sorts). The caller shows it; it is a child of the window.
    QMenu* HeadingMenu(int column);

    // ---- The sheet's Copy and Paste (DataWindowPaste.cpp) ----
    // Paste goes into the sheet: a cell of it is selected (Paste with nothing selected makes
    // a new data window of the text).
    bool TakesPaste() const;
    // Edit > Paste into the sheet: the text's lines are rows and its TAB-separated fields
    // cells, written from the selection's top left cell as one step of the history ("Paste"),
    // rows and columns added where the text runs past the table; the cells written are then
    // selected. What cannot be placed (a column the program wrote, which takes no typing;
    // more rows or columns than a sheet holds) is refused with the reason, nothing changed.
    void PasteCells(const QString& text);

    // A sort still to land lands now: what is saved next holds the rows as the history
    // stands.
    void SettleSort() { doc_->SettleSort(); }

    // ---- The window's own state ----
    // The file read from or last saved to; empty when none.
    const QString& Document() const { return doc_->File(); }
    // The file this window's data came from: Save writes there. The file as it is now on
    // disk is kept, so that a save over a file changed since asks first.
    void SetDocument(const QString& file);
    // The same with the file as it was found when it was read.
    void SetDocument(const QString& file, const DiskStamp& stamp);
    // The child windows, from index 1; closed children read as null.
    std::vector<QPointer<DataChild>> Children() const;
    // ChildRoster: the entries of Children (from 1), kept by the document.
    int RegisterChild(DataChild& child) override;
    void UnregisterChild(int id, const DataChild& child) override;
    void ChildActivated() override;
    // The slice windows, from index 1, window i showing the document's condition i; one
    // deleted without closing reads as null.
    const std::vector<QPointer<CutWindow>>& Slices() const { return slices_; }
    // Edit > Slice: a new condition of the slice (the change "Slice"), which window shows.
    void AddSlice(CutWindow& window) override;
    // The change "Slice": the condition with that one's Id becomes it, or goes.
    void SetSlice(const SliceCondition& condition) override;
    void RemoveSlice(int id) override;
    // The open slice windows and the colour legend: what a new floating window keeps clear of.
    std::vector<QWidget*> FloatingWindows() const override;
    QWidget& SliceWidget() override { return *this; }
    // The colour legend, null while none is open.
    const QPointer<LabelWindow>& ColourLabels() const { return colourLabels_; }
    // The legend is closing: the window no longer moves or refills it.
    void DetachColourLabels() override { colourLabels_ = nullptr; }
    QWidget& ColourWidget() override { return *this; }
    // The sheet: the list box over the model's cells; a const view reads it only.
    const DataSheetView* DataBox() const { return dataBox_; }
    DataSheetView* DataBox() { return dataBox_; }
    // Tests reach the model, the cells and the flags through Access, which they define.
    struct Access;

    // ---- A new document shown ----
    // A new data window in the application frame showing that document, built whole
    // without a window, titled so, its columns as wide as widths gives; it becomes the front
    // data window.
    static DataWindow* Open(std::shared_ptr<DataDocument> document, const QString& widths, const QString& title);
    // The window, just made and holding nothing of its own, shows that document, built
    // whole without a window, in place of its empty one: its columns as wide as widths
    // gives (the sheet's own rule where empty), its slice windows and legend opened.
    void ShowNew(std::shared_ptr<DataDocument> document, const QString& widths = {});
    // The same for the document of a table as the reader gave it (TextImport), of a text, or
    // of a file's bytes read whole (TextImport::ReadBytes; the bytes are let go once read,
    // before the model is built).
    void ImportTable(TextImport::Table table);
    void ImportData(const QString& text);
    void ImportBytes(QByteArray bytes);

    // ---- Children and confidence ----
    // Every child derives again from the data as they are now, where it derived from other
    // data; nothing of the data window changes. While a change is being made (a named
    // change still open, an Undo or a Redo being applied) the children are told once, when
    // it is complete, so that none derives from half a change.
    void UpdateChildren() const override;
    // The group colours' hue (Graphs::HueOffset) changed: the sheet and every child draw
    // again in the new hues.
    void RedrawColours() const override;
    // The level every interval is drawn at, in percent; a new one is the document's change
    // "Confidence Level", and the children follow it.
    int ConfidencePercent() const override { return doc_->ConfidencePercent(); }
    void SetConfidenceLevel(int percent) { doc_->ChangeConfidence(percent); }

    // ---- Slices and colours ----
    // Every condition of the slice gone at once: one change "Slice".
    void SlicesOff();
    // The colouring and the slices switched off before an editing sheet opens, so that it
    // sees every observation. That is no change of the user's own: it becomes part of the
    // sheet's change, one step of the history with it, or a step of its own once
    // EndSheetPreface tells that the sheet has closed with no change.
    void PrefaceSheet();
    void EndSheetPreface() { doc_->ReleaseHeld(); }
    // The colouring as the document now holds it: the legend opened, redrawn or closed, the
    // sheet repainted, the Edit > Colour submenu checked and every child told.
    void ShowColouring();
    // The colour observation j (1 .. Observations) is drawn in; black outside that range.
    ::Colour ObservationColour(int j) const override;
    void ColoursOff();

    // ---- Window ----
    // The designed size, at which the frame opens.
    QSize sizeHint() const override { return {385, 385}; }
    void UpdateWidth() override;
    void UpdateColumnWidths();
    void HideMe();
    void ShowMe();
    bool DataBox_SortColumn(int column);
    // How a save is written: beside the window where the cells are as many as a count
    // beside (with progress and Cancel; the window may be edited meanwhile), else at once;
    // AtOnce always at once (the desktop's logout needs its answer now); ThenClose as usual, the window closing
    // once the file holds its data (and staying open with them when the save fails or is
    // cancelled).
    enum class Saving { AsUsual, AtOnce, ThenClose };
    // File > Save (Save As when saveAs).
    void SaveFile(const QString& name, bool saveAs, Saving how = Saving::AsUsual);
    // Edit > Copy: the cells selected (the rows and columns that hold a selected cell) as TAB
    // text, a line a row; with nothing selected or everything, the whole sheet in the form
    // the modifier keys choose (DataText::CopyText).
    bool _EditCopy_Action();
    bool _EditDifferences_Action();
    bool _EditObservation_Action();
    bool _EditName_Action();
    // The text the user typed into a cell (row, column from 0), not yet written: the cell
    // takes it as one command of the history (CellEdit), which Undo takes back.
    void DataBox_CellTyped(int row, int column, const QString& text);

    // RowSelectionTarget: a click on a plot selects sheet rows.
    int ObservationCount() const override { return model_->Observations(); }
    void DeselectObservations() override;
    void SelectObservation(int row) override;

    // DocumentWindow
    void Event_Activate() override;
    bool MenuAction(Command command) override;
    void EnableMenuItems(Enabler& enable) override;

    // True from the start of the close event: the window no longer takes the front role.
    bool IsClosing() const override { return closing_; }
    // True while the window holds what no file holds: edits made since it was last saved
    // (cells, columns, types, level and row order) or data made in the program. The title
    // carries the modified mark and closing asks whether to save them.
    bool HasUnsavedEdits() const { return doc_->Unsaved(); }
    // The data exist nowhere on disk as they are (another window wrote over their file):
    // Save is enabled, the title marked, and closing asks first.
    void MarkEdited();
    // Commits the cell still being typed in the sheet, as Return would: every command that
    // reads or writes the data does this first. False when the sheet refused the text: the
    // editor stays open, the window comes to the front, and the command must not go on.
    bool FinishEdit();
    // Closes the window together with the frame that holds it, when it has one. Returns
    // false when the window stays open (the user kept it to save its edits).
    bool CloseWindow();
    // Asks, as closing does, whether to save unsaved edits (DocumentWindow). A Closes answer
    // holds for the window's next close, which then asks nothing: quitting asks every window
    // before it closes any.
    CloseAnswer AskBeforeClosing(bool atOnce, std::function<void(bool saved)> saved) override;
    // Drops that answer (another window's Cancel stopped the quitting): the next close asks.
    void ForgetCloseAnswer() override { closeAnswered_ = false; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window-modal box that asks for column's heading (Rename Column...).
    void AskColumnHeading(int column);
    // The document shown, held while the window shows it.
    std::shared_ptr<DataDocument> document_;
    DataDocument* doc_ = nullptr;
    const DataModel* model_ = nullptr;
    // The window shows that document from now on, its own sheet view over the document's
    // sheet; the empty document it showed before closes.
    void Bind(std::shared_ptr<DataDocument> document);
    // The modified mark from the document's history.
    void UpdateMark() { ShowMark(doc_->Unsaved()); }
    // The types Edit > Types asked for since its last TypesChanged.
    std::vector<TypesEdit::Type> typesAsked_;
    // The data window whose history keeps the change that made this one (a sample's source).
    QPointer<DataWindow> source_;
    // Where in its source's history the change that made this window lies (from 0), when
    // this window holds nothing but what that change made; -1 otherwise.
    int MadeAt() const;
    std::vector<QPointer<CutWindow>> slices_{nullptr};
    // The count of a slice's levels running beside the window (made when first needed).
    BesideWork* levelCount_ = nullptr;
    // The sort of the rows running beside the window (made when first needed).
    BesideWork* rowSort_ = nullptr;
    // The Ids of the conditions the slice windows showed when they last followed the
    // document: a condition new to them opens a window, a known one whose window was
    // deleted does not.
    std::vector<int> shownSlices_;
    // The slice windows follow the document's conditions.
    void ShowSliceWindows();
    // The number of columns the window last fitted its width to.
    int shownColumns_ = -1;
    QPointer<LabelWindow> colourLabels_;
    DataSheetView* dataBox_ = nullptr;
    // The frame's place when last seen: a move carries the legend along.
    int currentLeft_ = 0;
    int currentTop_ = 0;
    bool closing_ = false;
    // The document's cells, which the sheet view shows (ShowSheet): read here, written only
    // by the document's edits.
    const SheetModel* sheet_ = nullptr;
    // The window frame that is moved and sized: the MDI subwindow holding this window when
    // there is one, else the window itself.
    QWidget* Frame();
    void EmptyColourMenu();
    // The Edit > Colour submenu, while this window is the front data window: None and every
    // variable as they now stand, the colouring checked.
    void ShowColourMenu() const;
    // What follows new levels: the cells repainted, the observations coloured, the children
    // told.
    void ShowNewLevels();
    void Event_Moved();
    bool programResize_ = false;
    // The sorts this view recorded, in the history's order: the history's edit, the heading
    // (from 0), its direction, and the direction it had before (0 for none). The heading's
    // arrow shows the newest one done as the history stands (ShowSortOfHistory, after an
    // Undo or a Redo).
    struct ShownSort {
        const DataEdit* Edit = nullptr;
        int Column = 0;
        int Direction = 1;
        int Before = 0;
    };
    std::vector<ShownSort> sorts_;
    void KeepHeldSorts();
    void ShowSortOfHistory();
    // Saves as File > Save does; the modified mark follows the outcome.
    void Save(bool saveAs, Saving how = Saving::AsUsual);
    // Asks whether to save unsaved edits before the window closes; a save chosen is written
    // as how says. SavesFirst when it is being written beside the window.
    CloseAnswer AskAboutUnsavedEdits(Saving how);
    // The save that quitting waits for has ended: tells the quitting once whether the file
    // holds the data.
    void TellQuitting(bool saved);
    std::function<void(bool saved)> quitting_;
    // A save to target has ended: its failure said (reason), or the window takes the file,
    // saved as the history stood at place.
    void Saved(const QString& target, const DataDocument::SavedPlace& place, const QString& reason);
    // A save chosen as the window closed has landed: the window closes when it wrote the file
    // and no edit was made since.
    void CloseOnceSaved(const QString& reason);
    // The save running beside the window (made when first needed).
    BesideWork* saving_ = nullptr;
    // The name Save As proposes: the file's own, or the title as a text file's name.
    QString SuggestedFileName() const;
    // Whether the sheet may be written to target: asks first when another open window holds
    // that file, or when it changed on disk since this window read or saved it.
    bool MayWriteOver(const QString& target) const;
    // The other open data windows whose file is target.
    std::vector<DataWindow*> HoldersOf(const QString& target) const;
    // The modified mark of the window and of the frame's title, set together: the frame
    // does not follow a cleared mark by itself when its title differs from the window's.
    void SetModified(bool modified);
    bool closeAnswered_ = false;
    // The frame's title: the window's own with the modified mark's place.
    void UpdateFrameTitle();
    // The counts as the window shows them (DataWindowCounts.cpp): the frame's title counting
    // the rows and what they stand for, and, when an edit has just made the counts no longer
    // serve, the reason said once. The counts column's heading comes marked with the sheet's
    // headings, as the document keeps it.
    void ShowCounts();
    QString shownCountsRefusal_;

public:
    // What the frame's title adds to the window's own for the counts: " — 32 rows, 2,201
    // counted"; empty without counts.
    QString CountsTitle() const;
};

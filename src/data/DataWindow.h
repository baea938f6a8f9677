#pragma once
// One data set in its window. The window owns the document (DataDocument: the sheet of
// cells, the master copy; the typed model built from it, which every analysis and graph
// window reads through Model(); the file, the history of edits and the revision) and shows
// it: DataBox over the sheet. Only the window's named changes write the document, each
// recorded in its history for Undo and Redo; the window adds its child, slice and legend
// windows, and its events.
#include "data/AppServices.h"
#include "data/CutWindow.h"
#include "data/DataChild.h"
#include "data/DataDocument.h"
#include "model/DataModel.h"
#include "model/DiskStamp.h"
#include "data/LabelWindow.h"
#include "plot/PlotDataWindow.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct BuiltTable;
class CellColumn;
class DataSheetView;
namespace TextImport {
struct Table;
}
class QComboBox;
class QUndoStack;
class SheetEdit;
class SheetModel;

class DataWindow : public QWidget,
                   public DocumentWindow,
                   public ObservationColourSource,
                   public RowSelectionTarget,
                   public ChildRoster {
    Q_OBJECT
public:
    explicit DataWindow(QWidget* parent = nullptr);
    ~DataWindow() override;

    // The typed model of the sheet, as every analysis, graph and report reads it. Only the
    // data window and the writers it names change it.
    const DataModel& Model() const { return model_; }
    // The document the window shows; windows read it, only the named changes write it.
    const DataDocument& Doc() const { return doc_; }
    // Raised by every change of the data: cells, columns, row order, types, level order,
    // slices, colouring, and their Undo and Redo. A window that derived what it shows at
    // an older revision derives it again.
    std::uint64_t Revision() const { return doc_.Revision(); }
    // The history of the named changes (Edit > Undo and Redo). Its clean state is the saved
    // one; every command on it is a DataEdit.
    QUndoStack& UndoStack() { return doc_.History(); }
    const QUndoStack& UndoStack() const { return doc_.History(); }
    // Edit > Undo and Redo: the last change undone, or the last undone one done again; the
    // windows follow as they follow the change itself.
    void Undo();
    void Redo();
    // The name that the next named change takes in the Edit menu ("Undo Transform"), in
    // place of its own; an empty name clears it.
    void NameNextEdit(const QString& name) { editName_ = name; }
    // A column writer has written its columns (SetColumn, SetColumnCells, AppendColumn) and
    // the window is classified again: the change is recorded under name, unless named.
    void EndChange(const QString& name) { CloseEdit(name); }

    // ---- The named changes of the data (each followed by ClassifyVariables where the
    // caller is done) ----
    // The sheet becomes the table given; the first originalVariables columns are the
    // editable ones.
    void SetTable(std::vector<QString> headings, const std::vector<std::vector<QString>>& columns, int rows,
                  int originalVariables);
    // A new empty column at the right of the sheet; its index from 0.
    int AppendColumn(const QString& heading);
    // The cells of column c (from 0), one per row of the sheet however many are given. The
    // column is then the program's residuals, which Save leaves out of the file, exactly
    // when residuals is true.
    void SetColumnCells(int c, std::vector<QString> cells, bool residuals = false);
    // The same with the cells already typed (a derived column's numbers kept as numbers).
    void SetColumn(int c, CellColumn cells, bool residuals = false);
    // Colours the observations by that variable (from 1; 0 for none, as is any index out of
    // range).
    void ColourBy(int variable);
    // Edit > Types: column c (from 1) treated as categorical, or else as numeric; true when
    // that changed. TypesChanged follows the last of them: the tallies are counted anew and
    // every child refreshes when next activated.
    bool TreatColumnAs(int c, bool categorical);
    void TypesChanged();
    // Edit > Order: level k of categorical variable v becomes level newLevel(k), and level
    // k is named labels(k) (both from index 1).
    void ReorderLevels(int v, const std::vector<int>& newLevel, const std::vector<QString>& labels);

    // ---- The window's own state ----
    // The file read from or last saved to; empty when none.
    const QString& Document() const { return doc_.File(); }
    // The file this window's data came from: Save writes there. The file as it is now on
    // disk is kept, so that a save over a file changed since asks first.
    void SetDocument(const QString& file);
    // The same with the file as it was found when it was read.
    void SetDocument(const QString& file, const DiskStamp& stamp);
    // The child windows, from index 1; closed children read as null.
    const std::vector<QPointer<DataChild>>& Children() const { return children_; }
    // ChildRoster: the entries of Children (from 1) and their update flags.
    int RegisterChild(DataChild& child) override;
    void UnregisterChild(int id, const DataChild& child) override;
    bool TakeUpdateFlag(int id) override;
    void ChildActivated() override;
    // The slice windows, from index 1; closed ones read as null.
    const std::vector<QPointer<CutWindow>>& Slices() const { return slices_; }
    // Enters a slice window: its index in Slices (from 1).
    int RegisterSlice(CutWindow& slice);
    // Clears entry id of Slices when it still holds that window; false when it did not.
    bool UnregisterSlice(int id, const CutWindow& slice);
    // The open slice windows and the colour legend: what a new floating window keeps clear of.
    std::vector<QWidget*> FloatingWindows() const;
    // The colour legend, null while none is open.
    const QPointer<LabelWindow>& ColourLabels() const { return colourLabels_; }
    // The legend is closing: the window no longer moves or refills it.
    void DetachColourLabels() { colourLabels_ = nullptr; }
    // The sheet: the list box over the model's cells; a const view reads it only.
    const DataSheetView* DataBox() const { return dataBox_; }
    DataSheetView* DataBox() { return dataBox_; }
    // Tests reach the model, the cells and the flags through Access, which they define.
    struct Access;

    // ---- Import, classification ----
    // The sheet from a table as the reader gave it (TextImport), then classified.
    void ImportTable(TextImport::Table table);
    // The same for the sheet and model built from one: the window, just made, takes them.
    void TakeTable(BuiltTable built);
    void ImportData(const QString& text);
    // The same for a file's bytes, read whole (TextImport::ReadBytes); the bytes are let go
    // once read, before the model is built.
    void ImportBytes(QByteArray bytes);
    // The model from the sheet, then the slice, levels, colours and children.
    void ClassifyVariables();

    // ---- Popup menus ----
    void AddContinuousMenu(QComboBox* popup) const;
    void AddNonIndexMenu(QComboBox* popup) const;
    void AddVariableMenu(QComboBox* popup) const;
    void AddBinaryMenu(QComboBox* popup) const;
    void UpdateContinuousMenu(QComboBox* popup) const;
    void UpdateNonIndexMenu(QComboBox* popup) const;
    void UpdateVariableMenu(QComboBox* popup) const;

    // ---- Children and confidence ----
    // Every child recomputes and redraws from the data as it is now; nothing of the data
    // window changes.
    void UpdateChildren() const;
    // The group colours' hue (Graphs::HueOffset) changed: the sheet and every child draw
    // again in the new hues.
    void RedrawColours() const;
    // Raises the update flag of every child (the deferred path).
    void RaiseUpdateFlags();
    // The level every interval is drawn at, in percent (95 and the like), as a tail
    // probability and as the text reports show ("95%"); the children follow a new one.
    int ConfidencePercent() const { return confidencePercent_; }
    double ConfidenceAlpha() const;
    QString ConfidencePercentage() const;
    void SetConfidenceLevel(int percent);

    // ---- Slices and colours ----
    void UpdateSliced();
    void SlicesOff();
    void ColourObservations();
    // The colour observation j (1 .. Observations) is drawn in; black outside that range.
    ::Colour ObservationColour(int j) const override;
    void ColoursOff();

    // ---- Window ----
    // The designed size, at which the frame opens.
    QSize sizeHint() const override { return {385, 385}; }
    void UpdateWidth();
    void UpdateColumnWidths();
    void HideMe();
    void ShowMe();
    bool DataBox_SortColumn(int column);
    void SaveFile(const QString& name, bool saveAs);
    bool _EditCopy_Action();
    bool _EditDifferences_Action();
    bool _EditObservation_Action();
    bool _EditName_Action();
    // The in-place edit of a cell (row, column from 0) that already holds the new text;
    // replaced is the text it held, which Undo puts back (without it the edit cannot be
    // undone, and the saved state is no longer reachable).
    void DataBox_CellAction(int row, int column, std::optional<QString> replaced = std::nullopt);

    // RowSelectionTarget: a click on a plot selects sheet rows.
    int ObservationCount() const override { return model_.Observations; }
    void DeselectObservations() override;
    void SelectObservation(int row) override;

    // DocumentWindow
    void Event_Activate() override;
    bool MenuAction(Command command) override;
    void EnableMenuItems(Enabler& enable) override;

    // True from the start of the close event: the window no longer takes the front role.
    bool IsClosing() const { return closing_; }
    // True while the window holds what no file holds: edits made since it was last saved
    // (cells, columns, types, level and row order) or data made in the program. The title
    // carries the modified mark and closing asks whether to save them.
    bool HasUnsavedEdits() const { return isWindowModified(); }
    // A change of what Save would write, or data that exists nowhere on disk: Save is
    // enabled, the title marked, and closing asks first.
    void MarkEdited();
    // Commits the cell still being typed in the sheet, as Return would: every command that
    // reads or writes the data does this first. False when the sheet refused the text: the
    // editor stays open, the window comes to the front, and the command must not go on.
    bool FinishEdit();
    // Closes the window together with the frame that holds it, when it has one. Returns
    // false when the window stays open (the user kept it to save its edits).
    bool CloseWindow();
    // Asks, as closing does, whether to save unsaved edits; false when the window must stay
    // (Cancel, or a save that failed). A true answer holds for the window's next close,
    // which then asks nothing: quitting asks every window before it closes any.
    bool AskBeforeClosing();
    // Drops that answer (another window's Cancel stopped the quitting): the next close asks.
    void ForgetCloseAnswer() { closeAnswered_ = false; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class SheetEdit;
    DataDocument doc_;
    DataModel& model_ = doc_.EditModel();
    // The change being made, recorded for Undo once the change is complete; null between
    // changes.
    std::shared_ptr<SheetEdit> edit_;
    QString editName_;
    // Opens the record of a change before it writes anything: the choices of every column,
    // or of column (from 1) alone.
    SheetEdit& OpenEdit(int column = 0);
    // Completes the record opened (under the name given with NameNextEdit, else name) and
    // keeps it when it changed anything; the revision rises and the modified mark follows.
    void CloseEdit(const QString& name);
    // The modified mark from the document's history.
    void UpdateMark();
    // The edits of a change as Undo and Redo apply them, without recording.
    void ApplyLevelOrder(int v, const std::vector<int>& newLevel, const std::vector<QString>& labels);
    void ApplyCell(int row, int column);
    void ApplySort(const std::vector<int>& rows);
    // What follows an Undo or a Redo: the revision rises, the sheet and every child show the
    // data again, and the mark follows the history.
    void FollowHistory();
    bool dataHasChanged_ = false;  // Save is enabled while true
    std::vector<QPointer<DataChild>> children_{nullptr};
    std::vector<bool> updateChild_{false};
    std::vector<QPointer<CutWindow>> slices_{nullptr};
    int confidencePercent_ = 95;
    QPointer<LabelWindow> colourLabels_;
    DataSheetView* dataBox_ = nullptr;
    // The frame's place when last seen: a move carries the legend along.
    int currentLeft_ = 0;
    int currentTop_ = 0;
    bool closing_ = false;
    // The cells the model is built from, which only this window writes.
    SheetModel* sheet_ = &doc_.EditSheet();
    // The window frame that is moved and sized: the MDI subwindow holding this window when
    // there is one, else the window itself.
    QWidget* Frame();
    void EmptyColourMenu();
    // The classified columns right-aligned, the columns that came with the data editable.
    void StyleColumns();
    // What follows new levels: the cells repainted, the observations coloured, the children
    // told.
    void ShowNewLevels();
    void Event_Moved();
    bool programResize_ = false;
    // Brings the numeric or categorical model entries of one edited cell up to date.
    void UpdateModelCell(int j, int column);
    // Saves as File > Save does; the modified mark follows the outcome.
    void Save(bool saveAs);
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
};

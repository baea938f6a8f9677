#pragma once
// One data set as the windows that follow it reach it, whatever shows it: the document
// (cells, model, file, history, revision) read through const members, the level every
// interval is drawn at, the variable popups filled from the model, the colours of the
// observations and the roster of the windows that follow it. The named edits, the only
// writers, are its non-const members: a window holds the source const (DataChild::DataSet),
// and only a window that writes (EditsData) holds it whole. The data window implements it;
// nothing here is a widget, so a window that includes this header reaches no widget of the
// data window.
#include "document/ColumnWriteEdit.h"
#include "document/DataDocument.h"
#include "document/DataLink.h"
#include "plot/PlotDataWindow.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <vector>

class CellColumn;
class DataChild;
class QComboBox;

// The list of the windows that follow a data set, which a child enters and leaves, and the
// front role a child's activation hands to its data window; it holds nothing of the data.
class ChildRoster {
public:
    virtual ~ChildRoster() = default;
    // Enters a child: its index in the list (from 1).
    virtual int RegisterChild(DataChild& child) = 0;
    // Clears entry id when it still holds that child.
    virtual void UnregisterChild(int id, const DataChild& child) = 0;
    // A child became the active window: its data window takes the front data window's role.
    virtual void ChildActivated() = 0;
};

class DataSource : public ObservationColourSource, public RowSelectionTarget, public ChildRoster {
public:
    // ---- Reading ----
    // The document: the sheet, the typed model, the file, the history and the revision.
    virtual const DataDocument& Doc() const = 0;
    // The typed model of the sheet, as every analysis, graph and report reads it.
    const DataModel& Model() const { return Doc().Model(); }
    // Raised by every change of the data: cells, columns, row order, types, level order,
    // slices, colouring, and their Undo and Redo. What a window derived at an older
    // revision is derived again.
    std::uint64_t Revision() const { return Doc().Revision(); }
    // The name the data go by (the data window's title, a file's name or "Untitled").
    virtual QString Title() const = 0;
    // The widths of the sheet's columns as a comma-separated list, as SetColumnWidths takes.
    virtual QString ColumnWidths() const = 0;
    // True when the sheet row of observation row (from 1) is selected.
    virtual bool ObservationSelected(int row) const = 0;

    // The level every interval is drawn at, in percent (95 and the like), as a tail
    // probability and as the text reports show ("95%").
    virtual int ConfidencePercent() const = 0;
    double ConfidenceAlpha() const;
    QString ConfidencePercentage() const;

    // The variable popups, each filled from one of the document's lists (continuous,
    // categorical other than an index, categorical of two levels, every variable), which it
    // follows at every change from then on (FollowLists, through ChildWindow); each item
    // keeps its variable's position and column (data/PopupPosition.h).
    void AddContinuousMenu(QComboBox* popup) const;
    void AddNonIndexMenu(QComboBox* popup) const;
    void AddVariableMenu(QComboBox* popup) const;
    void AddBinaryMenu(QComboBox* popup) const;

    // Every following window derives again from the data as they are now (those that
    // derived at this revision and level keep what they show); nothing of the data changes.
    virtual void UpdateChildren() const = 0;
    // The group colours' hue (Graphs::HueOffset) changed: the sheet and every following
    // window draw again in the new hues.
    virtual void RedrawColours() const = 0;
    // The object whose destruction ends the source (DataLink goes null then).
    virtual const QObject* Lifetime() const = 0;

    // ---- The named edits, the only writers ----
    // The columns a command writes (a new one appended at the right, 80 pixels wide), as one
    // change recorded under name (unless the window was told another: NameNextEdit); the data
    // are classified anew and the window widens.
    virtual void WriteColumns(std::vector<WrittenColumn> columns, const QString& name) = 0;
    // The views widen to show every column (after columns were appended).
    virtual void UpdateWidth() = 0;
    // Colours the observations by that variable (from 1; 0 for none).
    virtual void ColourBy(int variable) = 0;
    // Edit > Types: column c (from 1) treated as categorical, or else as numeric; true when
    // that it changes. TypesChanged follows the last of them: the columns take their types as
    // one change, recorded.
    virtual bool TreatColumnAs(int c, bool categorical) = 0;
    virtual void TypesChanged() = 0;
    // Edit > Order: level k of categorical variable v becomes level newLevel(k), and level
    // k is named labels(k) (both from index 1).
    virtual void ReorderLevels(int v, const std::vector<int>& newLevel, const std::vector<QString>& labels) = 0;
    // The name that the next named edit takes in the Edit menu ("Undo Transform"), in place
    // of its own; an empty name clears it.
    virtual void NameNextEdit(const QString& name) = 0;
    // Edit > Sample: these rows (from 0, in the order drawn; a row may come more than once)
    // open as a new data window, a change of this data's history that Undo takes back.
    virtual void DrawSample(std::vector<int> rows) = 0;
    // Edit > Counts: column c (from 1; 0 for none) named the data set's counts, as one change
    // (CountsEdit). Refused with the reason, in the user's words, when its values cannot
    // serve (nothing changed); empty when done or nothing was to change.
    virtual QString ChooseCounts(int c) = 0;
};

#pragma once
// One data set. The sheet of text cells (DataBox over Sheet) is the master copy; beside it
// the window keeps the typed model that every analysis and graph window reads directly:
// variable lists, numeric values with presence flags, categorical texts, levels and level
// codes, slice flags, colours and the child windows. Every array is used from index 1
// (element 0 exists and is ignored); 2-D arrays are indexed (variable, observation).
// Observation j is sheet row j - 1; column index c is sheet column c - 1.
#include "data/AppServices.h"
#include "data/CutWindow.h"
#include "data/DataChild.h"
#include "data/LabelWindow.h"
#include "data/ObservationClass.h"
#include "data/QtText.h"
#include "plot/PlotDataWindow.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class DataSheetView;
class QComboBox;
class SheetModel;

class DataWindow : public QWidget,
                   public DocumentWindow,
                   public ObservationColourSource,
                   public RowSelectionTarget {
    Q_OBJECT
public:
    explicit DataWindow(QWidget* parent = nullptr);
    ~DataWindow() override;

    // ---- The model (fields in the order other windows know them) ----
    QString Document;                 // the file read from or last saved to; empty when none
    bool DataHasChanged = false;      // Save is enabled while true
    std::vector<QPointer<DataChild>> Children{nullptr};  // closed children read as null
    std::vector<QString> ContinuousVariable{QString()};
    std::vector<QString> CategoricalVariable{QString()};
    std::vector<QString> Variable{QString()};
    std::vector<std::vector<QString>> Categorical{{}};
    int Observations = 0;
    std::vector<std::vector<double>> Continuous{{}};
    std::vector<std::vector<bool>> Present{{}};
    std::vector<QStringVector> Group{QStringVector()};
    std::vector<int> Groups{0};
    std::vector<std::vector<int>> Code{{}};
    std::vector<int> ColumnID{0};
    std::vector<int> Values{0};
    std::vector<int> Map{0};
    int OriginalVariables = 0;
    int NonIndexVariables = 0;
    std::vector<bool> IntegerValued{false};
    std::vector<double> ContinuousRange{0.0};
    int BinaryVariables = 0;
    std::vector<bool> UpdateChild{false};
    std::vector<bool> PossiblyContinuous{false};
    std::vector<bool> TreatAsCategorical{false};
    std::vector<bool> TreatAsContinuous{false};
    std::vector<QPointer<CutWindow>> Slices{nullptr};
    std::vector<bool> Sliced{false};
    QString ConfidenceLevel = QStringLiteral("95%");
    int ColourVariable = 0;
    QPointer<LabelWindow> ColourLabels;
    bool Colour = false;
    bool Shading = false;
    std::vector<ObservationClass> Observation{ObservationClass()};
    int CurrentWidth = 0;
    int CurrentLeft = 0;
    int CurrentTop = 0;

    // The sheet: the list box and its cells.
    DataSheetView* DataBox = nullptr;
    SheetModel* Sheet = nullptr;

    // ---- Import, classification, levels ----
    void ImportData(const QString& text);
    static bool NotEmpty(QStringView line);
    void ClassifyVariables();
    bool IsCategoricalVariable(int column) const;   // sheet column from 0
    bool IsContinuousGroup(int column) const;       // sheet column from 0
    static bool IsNumber(QStringView text);
    // The categorical and numeric index of column index c as the last classification found
    // it by position (0 when the column is not of that kind), so that columns sharing a
    // heading keep their own entries.
    int CategoricalOfColumn(int c) const;
    int NumericOfColumn(int c) const;
    bool IsCategorical(const QString& name) const;
    bool IsContinuous(const QString& name) const;
    // The same by column index c (from 1), as a popup item keeps it.
    bool IsCategoricalColumn(int c) const;
    bool IsContinuousColumn(int c) const;
    void GetGroups();
    void GetGroup(int k);
    int GroupID(int k, const QString& label) const;
    void Names(int k, std::vector<QString>& labels) const;
    bool IndexVariable(int k) const;
    void UpdateVariableTally();
    void SetObservations();

    // ---- Lookups and popup menus ----
    int CategoricalID(const QString& name) const;
    int ContinuousID(const QString& name) const;
    int VariableID(const QString& name) const;
    void AddContinuousMenu(QComboBox* popup) const;
    void AddNonIndexMenu(QComboBox* popup) const;
    void AddVariableMenu(QComboBox* popup) const;
    void AddBinaryMenu(QComboBox* popup) const;
    void UpdateContinuousMenu(QComboBox* popup) const;
    void UpdateNonIndexMenu(QComboBox* popup) const;
    void UpdateVariableMenu(QComboBox* popup) const;

    // ---- Children and confidence ----
    void UpdateChildren();
    // Resizes UpdateChild to Children and raises every flag (the deferred path).
    void RaiseUpdateFlags();
    double ConfidenceAlpha() const;
    QString ConfidencePercentage() const { return ConfidenceLevel; }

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
    // The in-place edit of a cell (row, column from 0) that already holds the new text.
    void DataBox_CellAction(int row, int column);

    // RowSelectionTarget: a click on a plot selects sheet rows.
    int ObservationCount() const override { return Observations; }
    void DeselectObservations() override;
    void SelectObservation(int row) override;

    // DocumentWindow
    void Event_Activate() override;
    bool MenuAction(const QString& item) override;
    void EnableMenuItems(Enabler& enable) override;

    // True from the start of the close event: the window no longer takes the front role.
    bool Closing = false;
    // True while the sheet holds edits (cell edits, sorts) made since it was last saved:
    // the title carries the modified mark and closing asks whether to save them.
    bool HasUnsavedEdits() const { return isWindowModified(); }
    // Closes the window together with the frame that holds it, when it has one. Returns
    // false when the window stays open (the user kept it to save its edits).
    bool CloseWindow();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<int> categoricalOfColumn_{0};
    std::vector<int> numericOfColumn_{0};
    // The window frame that is moved and sized: the MDI subwindow holding this window when
    // there is one, else the window itself.
    QWidget* Frame();
    void EmptyColourMenu();
    void Event_Moved();
    bool programResize_ = false;
    // Brings the numeric or categorical model entries of one edited cell up to date.
    void UpdateModelCell(int j, int column);
    // An edit of the sheet since the last save: Save is enabled and the title marked.
    void MarkEdited();
    // Saves as File > Save does; the modified mark follows the outcome.
    void Save(bool saveAs);
    // Asks whether to save unsaved edits before closing; false when the window must stay.
    bool MayClose();
    // The frame's title: the window's own with the modified mark's place.
    void UpdateFrameTitle();
};

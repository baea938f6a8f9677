#pragma once
// The typed model of one data set, apart from its window: variable lists, numeric values
// (NumberColumn, shared with the sheet's cells until either side writes) with presence flags, categorical texts (codes into each variable's distinct texts,
// CategoricalColumn), levels and level codes, slice flags, colouring state and the
// observation objects, all rebuilt from the sheet of cells (the master copy).
// Every array is used from index 1 (element 0 exists and is ignored); 2-D arrays are
// indexed (variable, observation). Observation j is sheet row j - 1; column index c is
// sheet column c - 1. Nothing here needs a widget or a running application, so the
// computations that read a model are tested on a plain one.
#include "model/CategoricalColumn.h"
#include "model/CodeColumn.h"
#include "model/NumberColumn.h"
#include "model/ObservationList.h"
#include "model/QtText.h"

#include "numerics/Parallel.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

class CellColumn;
class SheetModel;

class DataModel {
public:
    // ---- The fields, read only (in the order other windows know them) ----
    // The model's own members, the document's edits (DataDocument) and the few setters below
    // are its writers; a plain model in a test is built as a table (BuiltTable::Build) or
    // through those setters.
    const std::vector<QString>& ContinuousVariable() const { return f_ContinuousVariable; }
    const std::vector<QString>& CategoricalVariable() const { return f_CategoricalVariable; }
    const std::vector<QString>& Variable() const { return f_Variable; }
    const std::vector<CategoricalColumn>& Categorical() const { return f_Categorical; }
    int Observations() const { return f_Observations; }
    const std::vector<NumberColumn>& Continuous() const { return f_Continuous; }
    const std::vector<std::vector<bool>>& Present() const { return f_Present; }
    const std::vector<QStringVector>& Group() const { return f_Group; }
    const std::vector<int>& Groups() const { return f_Groups; }
    const std::vector<CodeColumn>& Code() const { return f_Code; }
    const std::vector<int>& ColumnID() const { return f_ColumnID; }
    const std::vector<int>& Values() const { return f_Values; }
    int OriginalVariables() const { return f_OriginalVariables; }
    int NonIndexVariables() const { return f_NonIndexVariables; }
    const std::vector<bool>& IntegerValued() const { return f_IntegerValued; }
    const std::vector<double>& ContinuousRange() const { return f_ContinuousRange; }
    int BinaryVariables() const { return f_BinaryVariables; }
    // A numeric column whose distinct non-empty texts number at most this share of the
    // observations serves as a categorical variable too (PossiblyContinuous).
    static constexpr double GroupShare = 0.2;
    const std::vector<bool>& PossiblyContinuous() const { return f_PossiblyContinuous; }
    const std::vector<bool>& TreatAsCategorical() const { return f_TreatAsCategorical; }
    const std::vector<bool>& TreatAsContinuous() const { return f_TreatAsContinuous; }
    const std::vector<bool>& Sliced() const { return f_Sliced; }
    int ColourVariable() const { return f_ColourVariable; }
    bool Colour() const { return f_Colour; }
    bool Shading() const { return f_Shading; }
    // Each observation's colour level under the colouring, from index 1: with Shading its
    // value's place between the least and the greatest (0 to 1; the middle, 0.5, when all are
    // equal; -1 without a value), else its level code of the colouring variable (0 without
    // one). Empty until a colouring is computed; a part shares it, copy-on-write.
    const NumberColumn& ColourLevel() const { return f_ColourLevel; }
    // Observation j's colour level; 0 beyond the array (no colouring computed yet).
    double ColourLevelOf(int j) const
    {
        return j >= 1 && static_cast<std::size_t>(j) < f_ColourLevel.size() ? f_ColourLevel[static_cast<std::size_t>(j)] : 0.0;
    }
    // Each observation's count, from index 1, when every row stands for that many alike
    // observations (whole numbers of 0 or more, taken by the document from the column it
    // names as the counts); empty when every row counts once. A part shares it,
    // copy-on-write; a sort moves it with the rows; SetObservations drops it. With counts,
    // GetGroup orders the levels by the observations they count, and a row counted 0 holds
    // no level (its codes are 0), as if it were outside the slice.
    const NumberColumn& Count() const { return f_Count; }
    bool Counted() const { return !f_Count.empty(); }
    // Observation j's count: 1 without counts, 0 beyond the array when counted.
    double CountOf(int j) const
    {
        if (f_Count.empty()) return 1.0;
        return j >= 1 && static_cast<std::size_t>(j) < f_Count.size() ? f_Count[static_cast<std::size_t>(j)] : 0.0;
    }
    // The observation objects: drawing state (a jittered point's trajectory) that a plot
    // moves through a const model (ObservationList::Step).
    const ObservationList& Observation() const { return f_Observation; }
    // The cells the model is built from; owned by whoever owns the model (the document, or a
    // table being built).
    const SheetModel* Sheet() const { return f_Sheet; }

    // ---- The few writers besides the document's edits ----
    // The cells the model is built from (the model does not own them).
    void SetSheet(const SheetModel* sheet) { f_Sheet = sheet; }
    // How many of the first columns came with the data (the rest were derived in the program).
    void SetOriginalVariables(int count) { f_OriginalVariables = count; }
    // Categorical variable k (numeric variable d) treated as categorical (as numeric) or not,
    // where the variable exists; true when that changed the flag.
    bool SetTreatAsCategorical(int k, bool on);
    bool SetTreatAsContinuous(int d, bool on);
    // Observation j (from 1) inside the slice or not, where it exists.
    void SetSliced(int j, bool inside);
    // The texts of categorical variable k (from 1), which exists; its levels are counted
    // again by GetGroup.
    void SetCategorical(int k, CategoricalColumn texts);
    // Colours by that variable (from 1; 0 for none), once the colouring is computed.
    void SetColourVariable(int variable) { f_ColourVariable = variable; }
    // Each observation's count from index 1 (see Count); an empty column for none. The levels
    // stand in the order of their counted observations: GetGroups follows a change.
    void SetCount(NumberColumn counts) { f_Count = std::move(counts); }

    // ---- Building the model from the cells ----
    // Observations and one observation object per row (made when first used); no colour
    // levels until the colouring is computed again.
    void SetObservations();
    // The variable lists, kinds, treat-as flags and value arrays from the cells; the levels
    // follow with GetGroups once the slice flags are known. progress hears the part done
    // on the calling thread; false from it stops the work, which returns false with the
    // model half made (to be dropped).
    bool ClassifyColumns(const Parallel::Report& progress = {});
    // A column's kind as a classification leaves it: text only, a number only, or a number
    // that also serves as categorical.
    enum class ColumnKind : char { Categorical, Numeric, NumericGroup };
    ColumnKind KindOfColumn(int c) const; // column from 1
    // The same with the kinds given (by column from 1; index 0 unused) kept rather than
    // judged: a kind depends on the first cell that names one, and an edit of a cell does not
    // judge it anew, so Undo puts back the kinds a state had rather than judging its cells
    // again. Columns past the end of kinds are judged.
    bool ClassifyColumns(const std::vector<ColumnKind>& kinds, const Parallel::Report& progress = {});
    // The same where only the cells of the columns `changed` (from 1) changed since the last
    // classification, and columns may have been added or dropped at the right: a column's
    // kind and arrays depend on its own cells, the observations and the kind given alone,
    // so every other column keeps its kind, arrays, type flags and counted levels, moved to
    // its variables' new indices. A column is judged anew all the same where it is new, the
    // observations changed, the kind given is not the one it has, or, none given, its kind
    // was given last time or its first cell naming a kind (a sort moves the cells) now
    // names the other. The model equals one classified whole.
    void ClassifyChanged(const std::vector<int>& changed, const std::vector<ColumnKind>& kinds = {});
    bool IsCategoricalVariable(int column, Parallel::PieceSteps* steps = nullptr) const;   // sheet column from 0
    // The whole model of a sheet just filled: classified, every observation in the slice,
    // the levels; progress as ClassifyColumns.
    bool Build(const Parallel::Report& progress = {});
    // Every observation in the slice (no slice window).
    void SliceAll();

    // ---- A sort of the observations (DataModelRows.cpp) ----
    // Which of each column's arrays are the sheet column's own, shared (by column from 1).
    struct SheetShares {
        std::vector<char> Numbers{0};
        std::vector<char> Codes{0};
    };
    SheetShares SharedWithSheet() const;
    // The observations in the sheet's new row order, once its columns have moved (new
    // observation i + 1 is the one that was observation order[i] + 1): the arrays that
    // shared the sheet's (as SharedWithSheet found before the move) share its moved ones
    // again, every other array by observation moves; the variables, their kinds, levels and
    // labels stay, since a sort changes no value. With moved (a sort done on a part, beside
    // the window), those columns (by sheet column from 0, moved already) stand in for the
    // sheet's.
    void ReorderObservations(const std::vector<int>& order, const SheetShares& shared,
                             const std::vector<CellColumn>* moved = nullptr);

    // ---- A part of the model for work on another thread (DataModelPart.cpp) ----
    // A copy holding only what a computation on another thread reads: the arrays of the
    // numeric variables `numerics` (values and presence flags) and of the categorical
    // variables `categoricals` (texts, levels and level codes), by their indices in their
    // kind's list (0 and indices out of range are ignored). The values, texts and level codes
    // are shared with this model copy-on-write, the flags copied, so the part costs little and
    // keeps its content whatever is later done to this model or its sheet. Every other
    // variable's arrays are empty, but every list of names, column ids, kinds, level counts
    // and ranges is whole, so every index means what it means here. The slice flags and the
    // colouring (ColourVariable, Colour, Shading, ColourLevel, shared) come along; with
    // `observations` the observation objects too (ObservationList::Handed: shared when made,
    // else made where the part is first read, from a seed drawn here), else the part has none. The part has no sheet (Sheet is null):
    // what reads it must not classify or level it again. Take it on the thread that owns
    // this model; then hand it over and read it anywhere.
    DataModel Part(const std::vector<int>& numerics, const std::vector<int>& categoricals, bool observations) const;
    // Part of the named variables and of the colouring variable, of whichever kind it is: what
    // a plot drawn from the part reads to colour its points.
    DataModel ColouredPart(std::vector<int> numerics, std::vector<int> categoricals, bool observations) const;

    // ---- Lookups ----
    // By a name as a user types it: the variable spelled exactly so, else the first whose
    // name equals it without regard to case; 0 for none.
    int CategoricalID(const QString& name) const;
    int ContinuousID(const QString& name) const;
    int VariableID(const QString& name) const;
    // The categorical and numeric index of column index c as the last classification found
    // it by position (0 when the column is not of that kind), so that columns sharing a
    // heading keep their own entries.
    int CategoricalOfColumn(int c) const;
    int NumericOfColumn(int c) const;
    // The column index of categorical variable k and of numeric variable k; 0 for none.
    int ColumnOfCategorical(int k) const;
    int ColumnOfNumeric(int k) const;
    bool IsCategorical(const QString& name) const;
    bool IsContinuous(const QString& name) const;
    // The same by column index c (from 1), as a popup item keeps it.
    bool IsCategoricalColumn(int c) const;
    bool IsContinuousColumn(int c) const;

    // ---- Levels ----
    // The levels of every categorical variable; progress as ClassifyColumns. A variable
    // whose texts, slice flags, counts and observations are those its levels were last
    // counted from (by GetGroups or GetGroup) keeps them as they stand, orders put on them
    // since (the document's chosen orders) included: counting them again would give the
    // same, and an identifier of a million rows takes a good part of a second.
    bool GetGroups(const Parallel::Report& progress = {});
    // The levels of categorical variable k counted again, whatever they were counted from.
    void GetGroup(int k, Parallel::PieceSteps* steps = nullptr);
    // The levels of part (a part of this model counted beside the window, whose texts are
    // this model's) become this model's, with what they were counted from.
    void TakeLevels(DataModel& part);
    int GroupID(int k, const QString& label) const;
    void Names(int k, std::vector<QString>& labels) const;
    // Identifier-like: more levels than 0.9 of every row of the sheet, in a sheet of more
    // than ten rows; the grouping popups and the tallies leave such a variable out.
    bool IndexVariable(int k) const;
    // Whether variable k names the observations in the slice: identifier-like, or with more
    // levels than 0.9 of the more than ten rows in the slice that hold a value. Levels count
    // only those rows, so a slice or empty cells hide an identifier from IndexVariable.
    bool NamesSlicedObservations(int k) const;
    void UpdateVariableTally();

private:
    // Written by the model's own members, its setters and the document's edits.
    friend class DataDocument;
    std::vector<QString> f_ContinuousVariable{QString()};
    std::vector<QString> f_CategoricalVariable{QString()};
    std::vector<QString> f_Variable{QString()};
    std::vector<CategoricalColumn> f_Categorical{{}};
    int f_Observations = 0;
    std::vector<NumberColumn> f_Continuous{NumberColumn()};
    std::vector<std::vector<bool>> f_Present{{}};
    std::vector<QStringVector> f_Group{QStringVector()};
    std::vector<int> f_Groups{0};
    std::vector<CodeColumn> f_Code{CodeColumn()};
    std::vector<int> f_ColumnID{0};
    std::vector<int> f_Values{0};
    int f_OriginalVariables = 0;
    int f_NonIndexVariables = 0;
    std::vector<bool> f_IntegerValued{false};
    std::vector<double> f_ContinuousRange{0.0};
    int f_BinaryVariables = 0;
    std::vector<bool> f_PossiblyContinuous{false};
    std::vector<bool> f_TreatAsCategorical{false};
    std::vector<bool> f_TreatAsContinuous{false};
    std::vector<bool> f_Sliced{false};
    int f_ColourVariable = 0;
    bool f_Colour = false;
    bool f_Shading = false;
    NumberColumn f_ColourLevel;
    NumberColumn f_Count;
    ObservationList f_Observation;
    const SheetModel* f_Sheet = nullptr;

protected:
    // Whether work over this many columns of every observation is worth sharing out over
    // threads: smaller tables are classified and levelled on the calling thread alone.
    bool WorthThreads(int columns) const { return static_cast<double>(f_Observations) * columns >= 1 << 16; }
    // GetGroup, told how many observations from the first on are sliced in (SlicedRun),
    // which GetGroups works out once for every variable, and the slice flags as Counted
    // shares them; notes what the levels were counted from once they are whole.
    void GetGroup(int k, Parallel::PieceSteps* steps, int slicedRun, const std::shared_ptr<const std::vector<bool>>& slice);
    // What categorical variable k's levels were counted from: its texts, the slice flags, the
    // counts (shared, so a write to them copies first) and the observations.
    struct LevelSource {
        CategoricalColumn::Source Texts;
        std::shared_ptr<const std::vector<bool>> Slice;
        std::shared_ptr<const std::vector<double>> Counts;
        int Observations = -1;
    };
    std::vector<LevelSource> levelSources_{LevelSource{}};
    // The slice flags as they stand, shared by every variable counted under them.
    std::shared_ptr<const std::vector<bool>> countedSlice_;
    std::shared_ptr<const std::vector<bool>> CountedSlice();
    // Variable k's levels are counted again by the next GetGroups (the document put another
    // order on them than the one they stand in).
    void ForgetLevels(int k)
    {
        if (k >= 1 && k <= UBound(levelSources_)) levelSources_[static_cast<std::size_t>(k)] = LevelSource();
    }
    // Whether variable k's levels were counted from what they would be counted from now.
    bool LevelsStand(int k, const std::shared_ptr<const std::vector<bool>>& slice) const;
    // The classification, every column judged except those kept (by column from 1), which
    // keep what the last one gave them.
    bool Classify(const std::vector<ColumnKind>& kinds, const std::vector<char>& kept, const Parallel::Report& progress);
    // By column from 1: whether its kind was given rather than judged when it was last
    // classified, and the observations the arrays were classified for.
    std::vector<char> kindGiven_{0};
    int classifiedObservations_ = -1;
    // How many observations from the first on are sliced in, up to the first that is not.
    int SlicedRun() const;

    std::vector<int> categoricalOfColumn_{0};
    std::vector<int> numericOfColumn_{0};
    // Their inverses, by variable, so that a popup of every variable is filled in one pass.
    std::vector<int> columnOfCategorical_{0};
    std::vector<int> columnOfNumeric_{0};
};

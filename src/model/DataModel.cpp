// The model's lookups by name and by column, and its rows.
#include "model/DataModel.h"

#include "model/SheetModel.h"

#include "numerics/Arrays.h"

#include <utility>

namespace {

using Arrays::At;

// A name as a user types it: the heading spelled exactly so, else the first equal to it
// without regard to case, so that of g and G each finds its own.
int Position(const std::vector<QString>& list, const QString& name)
{
    for (int i = 1; i <= UBound(list); ++i)
        if (list[At(i)] == name) return i;
    for (int i = 1; i <= UBound(list); ++i)
        if (Text::Equals(list[At(i)], name)) return i;
    return 0;
}

int Entry(const std::vector<int>& list, int i) { return i >= 1 && i <= UBound(list) ? list[At(i)] : 0; }


bool Flag(const std::vector<bool>& flags, int k) { return k >= 1 && k <= UBound(flags) && flags[At(k)]; }

// Sets flag k when it exists; true when that changed it.
bool ChangeFlag(std::vector<bool>& flags, int k, bool on)
{
    if (k < 1 || k > UBound(flags) || flags[At(k)] == on) return false;
    flags[At(k)] = on;
    return true;
}

} // namespace

int DataModel::CategoricalID(const QString& name) const { return Position(f_CategoricalVariable, name); }
int DataModel::ContinuousID(const QString& name) const { return Position(f_ContinuousVariable, name); }
int DataModel::VariableID(const QString& name) const { return Position(f_Variable, name); }
int DataModel::CategoricalOfColumn(int c) const { return Entry(categoricalOfColumn_, c); }
int DataModel::NumericOfColumn(int c) const { return Entry(numericOfColumn_, c); }
int DataModel::ColumnOfCategorical(int k) const { return Entry(columnOfCategorical_, k); }
int DataModel::ColumnOfNumeric(int k) const { return Entry(columnOfNumeric_, k); }

bool DataModel::IsCategorical(const QString& name) const
{
    const qsizetype colon = name.indexOf(u':');
    return Flag(f_TreatAsCategorical, CategoricalID(colon >= 0 ? name.left(colon) : name));
}

bool DataModel::IsContinuous(const QString& name) const { return Flag(f_TreatAsContinuous, ContinuousID(name)); }
bool DataModel::IsCategoricalColumn(int c) const { return Flag(f_TreatAsCategorical, CategoricalOfColumn(c)); }
bool DataModel::IsContinuousColumn(int c) const { return Flag(f_TreatAsContinuous, NumericOfColumn(c)); }

void DataModel::SetObservations()
{
    f_Observations = f_Sheet ? f_Sheet->RowCount() : 0;
    f_Observation.Reset(f_Observations);
    f_ColourLevel = NumberColumn();
    f_Count = NumberColumn();
}

bool DataModel::SetTreatAsCategorical(int k, bool on) { return ChangeFlag(f_TreatAsCategorical, k, on); }
bool DataModel::SetTreatAsContinuous(int d, bool on) { return ChangeFlag(f_TreatAsContinuous, d, on); }

void DataModel::SetSliced(int j, bool inside)
{
    if (j >= 1 && j <= UBound(f_Sliced)) f_Sliced[At(j)] = inside;
}

void DataModel::SetCategorical(int k, CategoricalColumn texts) { f_Categorical[At(k)] = std::move(texts); }

void DataModel::SliceAll()
{
    f_Sliced.assign(At(f_Observations) + 1, true);
    f_Sliced[0] = false;
}

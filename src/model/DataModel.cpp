// The model's lookups by name and by column, and its rows.
#include "model/DataModel.h"

#include "model/SheetModel.h"

#include "numerics/Arrays.h"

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

} // namespace

int DataModel::CategoricalID(const QString& name) const { return Position(CategoricalVariable, name); }
int DataModel::ContinuousID(const QString& name) const { return Position(ContinuousVariable, name); }
int DataModel::VariableID(const QString& name) const { return Position(Variable, name); }
int DataModel::CategoricalOfColumn(int c) const { return Entry(categoricalOfColumn_, c); }
int DataModel::NumericOfColumn(int c) const { return Entry(numericOfColumn_, c); }
int DataModel::ColumnOfCategorical(int k) const { return Entry(columnOfCategorical_, k); }
int DataModel::ColumnOfNumeric(int k) const { return Entry(columnOfNumeric_, k); }

bool DataModel::IsCategorical(const QString& name) const
{
    const qsizetype colon = name.indexOf(u':');
    return Flag(TreatAsCategorical, CategoricalID(colon >= 0 ? name.left(colon) : name));
}

bool DataModel::IsContinuous(const QString& name) const { return Flag(TreatAsContinuous, ContinuousID(name)); }
bool DataModel::IsCategoricalColumn(int c) const { return Flag(TreatAsCategorical, CategoricalOfColumn(c)); }
bool DataModel::IsContinuousColumn(int c) const { return Flag(TreatAsContinuous, NumericOfColumn(c)); }

void DataModel::SetObservations()
{
    Observations = Sheet ? Sheet->RowCount() : 0;
    Observation.Reset(Observations);
}

void DataModel::SliceAll()
{
    Sliced.assign(At(Observations) + 1, true);
    Sliced[0] = false;
}

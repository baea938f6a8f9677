// The model's lookups by name and by column, and its rows.
#include "data/DataModel.h"

#include "data/SheetModel.h"

#include "numerics/Arrays.h"

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Entry 0 is a filler, so 0 is free to mean not found; when headings repeat, the first wins.
int Position(const std::vector<QString>& list, const QString& name)
{
    for (int i = 1; i <= UBound(list); ++i)
        if (Text::Equals(list[At(i)], name)) return i;
    return 0;
}

// Columns count from 1; one outside the list gives 0, the same as a column without an entry.
int Entry(const std::vector<int>& list, int c) { return c >= 1 && c <= UBound(list) ? list[At(c)] : 0; }

} // namespace

int DataModel::CategoricalID(const QString& name) const { return Position(CategoricalVariable, name); }
int DataModel::ContinuousID(const QString& name) const { return Position(ContinuousVariable, name); }
int DataModel::VariableID(const QString& name) const { return Position(Variable, name); }
int DataModel::CategoricalOfColumn(int c) const { return Entry(categoricalOfColumn_, c); }
int DataModel::NumericOfColumn(int c) const { return Entry(numericOfColumn_, c); }

bool DataModel::IsCategorical(const QString& name) const
{
    // The text from the first colon on is ignored: "Dose:2" is looked up as "Dose".
    const qsizetype colon = name.indexOf(u':');
    const int k = CategoricalID(colon >= 0 ? name.left(colon) : name);
    return k > 0 && k <= UBound(TreatAsCategorical) && TreatAsCategorical[At(k)];
}

bool DataModel::IsContinuous(const QString& name) const
{
    const int k = ContinuousID(name);
    return k > 0 && k <= UBound(TreatAsContinuous) && TreatAsContinuous[At(k)];
}

void DataModel::SetObservations()
{
    Observations = Sheet ? Sheet->RowCount() : 0;
    // Row 0 is a filler, so three sheet rows give four elements, with data at 1 to 3.
    Observation.assign(1, ObservationClass());
    Observation.reserve(At(Observations) + 1);
    for (int j = 1; j <= Observations; ++j) Observation.push_back(ObservationClass::Constructor());
}

void DataModel::SliceAll()
{
    // Sized from Observations, so SetObservations has to run first; entry 0 is no row and stays
    // false.
    Sliced.assign(At(Observations) + 1, true);
    Sliced[0] = false;
}

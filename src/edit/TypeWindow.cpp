#include "edit/TypeWindow.h"

#include "data/DataSource.h"
#include "model/CellNumbers.h"
#include "model/SheetModel.h"
#include "model/TextIndex.h"
#include "numerics/Arrays.h"

#include <QLabel>
#include <QListWidget>

#include <algorithm>
#include <cmath>

using Arrays::At;

namespace {

bool Flag(const std::vector<bool>& flags, int i) { return i >= 1 && i <= UBound(flags) && flags[At(i)]; }

// The numeric variables the note names at most, and the distinct texts counted at most for each.
constexpr int kNamed = 5;
constexpr int kCounted = 1000;

// The distinct non-empty texts of the column's cells in the observations, under the
// system's text equality, counted up to kCounted + 1. A missing-value marker is no value,
// as the classification's rule counts them.
int DistinctTexts(const DataModel& data, int column)
{
    TextIndex seen;
    const int rows = std::min(data.Observations(), data.Sheet() ? data.Sheet()->RowCount() : 0);
    for (int r = 0; r < rows && seen.Size() <= kCounted; ++r) {
        const QString text = data.Sheet()->Cell(r, column - 1);
        if (!text.isEmpty() && !CellNumbers::IsMissingMarker(text)) seen.Insert(text);
    }
    return seen.Size();
}

} // namespace

TypeWindow::TypeWindow(DataSource& data)
    : EditSheet(data, QStringLiteral("Change Type"), {240, 290})
{
    VariablesBox = new QListWidget(this);
    VariablesBox->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* label = new QLabel(QStringLiteral("Categorical variables:"), this);
    LeftOut = new QLabel(this);
    LeftOut->setWordWrap(true);
    LeftOut->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(label, {10, 8, 220, 20}, Left | Top);
    Place(VariablesBox, {10, 30, 220, 124}, Left | Top | Right | Bottom);
    Place(LeftOut, {10, 160, 220, 86}, Left | Right | Bottom);
    MakeButtons(QStringLiteral("Apply"), true);
}

void TypeWindow::FillPopups()
{
    const DataModel& model = DataSet->Model();
    QStringList leftOut;
    int unnamed = 0;
    // By column, so that two columns of one heading each keep their own row.
    for (int c = 1; c <= UBound(model.Variable()); ++c) {
        const int g = model.CategoricalOfColumn(c);
        if (!Flag(model.PossiblyContinuous(), g)) {
            // A numeric column that is not listed has too many distinct values.
            if (g == 0 && model.NumericOfColumn(c) > 0) {
                if (leftOut.size() >= kNamed) ++unnamed;
                else {
                    const int distinct = DistinctTexts(model, c);
                    leftOut << QStringLiteral("%1 (%2%3 values)")
                                   .arg(model.Variable()[At(c)], distinct > kCounted ? QStringLiteral("over ") : QString())
                                   .arg(std::min(distinct, kCounted));
                }
            }
            continue;
        }
        auto* row = new QListWidgetItem(model.CategoricalVariable()[At(g)], VariablesBox);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(Flag(model.TreatAsCategorical(), g) ? Qt::Checked : Qt::Unchecked);
        row->setData(Qt::UserRole, c);
    }
    // The rule, with the bound for this data set, and the numeric variables it leaves out.
    static_assert(DataModel::GroupShare == 0.2, "the note says one value per five rows");
    const int most = static_cast<int>(std::floor(DataModel::GroupShare * model.Observations()));
    QString note = QStringLiteral("A numeric variable is listed when it has at most one distinct value per five "
                                  "rows: at most %1 in these %2 rows.")
                       .arg(most)
                       .arg(model.Observations());
    if (!leftOut.isEmpty()) {
        note += QStringLiteral(" Left out: ") + leftOut.join(QStringLiteral(", "));
        if (unnamed > 0) note += QStringLiteral(" and %1 more").arg(unnamed);
        note += u'.';
    }
    LeftOut->setText(note);
}

bool TypeWindow::Act()
{
    if (!DataSet) return true;
    DataSource& data = *EditedData();
    for (int row = 0; row < VariablesBox->count(); ++row) {
        const QListWidgetItem* item = VariablesBox->item(row);
        const int c = item->data(Qt::UserRole).toInt();
        data.TreatColumnAs(c, item->checkState() == Qt::Checked);
    }
    // Recorded, and the window marked modified, only when a type changed.
    data.TypesChanged();
    return true;
}

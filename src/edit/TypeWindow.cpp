#include "edit/TypeWindow.h"

#include "data/DataSource.h"
#include "numerics/Arrays.h"

#include <QLabel>
#include <QListWidget>

using Arrays::At;

namespace {

bool Flag(const std::vector<bool>& flags, int i) { return i >= 1 && i <= UBound(flags) && flags[At(i)]; }

} // namespace

TypeWindow::TypeWindow(DataSource& data)
    : EditSheet(data, QStringLiteral("Change Type"), {240, 200})
{
    VariablesBox = new QListWidget(this);
    VariablesBox->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* label = new QLabel(QStringLiteral("Categorical variables:"), this);
    Place(label, {10, 8, 220, 20}, Left | Top);
    Place(VariablesBox, {10, 30, 220, 124}, Left | Top | Right | Bottom);
    MakeButtons(QStringLiteral("Apply"), true);
}

void TypeWindow::FillPopups()
{
    // By column, so that two columns of one heading each keep their own row.
    for (int c = 1; c <= UBound(DataSet->Model().Variable); ++c) {
        const int g = DataSet->Model().CategoricalOfColumn(c);
        if (!Flag(DataSet->Model().PossiblyContinuous, g)) continue;
        auto* row = new QListWidgetItem(DataSet->Model().CategoricalVariable[At(g)], VariablesBox);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(Flag(DataSet->Model().TreatAsCategorical, g) ? Qt::Checked : Qt::Unchecked);
        row->setData(Qt::UserRole, c);
    }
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

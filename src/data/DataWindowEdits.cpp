// The edit sheets' changes of the model, recorded: which columns are treated as
// categorical, and the order of a categorical variable's levels.
#include "data/DataWindow.h"

bool DataWindow::TreatColumnAs(int c, bool categorical)
{
    doc_.OpenEdit();
    return doc_.TreatColumnAs(c, categorical);
}

void DataWindow::TypesChanged()
{
    doc_.FollowTypes();
    doc_.CloseEdit(QStringLiteral("Types"));
}

void DataWindow::ReorderLevels(int v, const std::vector<int>& newLevel, const std::vector<QString>& labels)
{
    doc_.OpenEdit();
    doc_.ReorderLevels(v, newLevel, labels);
    doc_.CloseEdit(QStringLiteral("Order"));
}

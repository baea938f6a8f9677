// The edit sheets' changes of the model, each one command of the document's history: which
// columns are treated as categorical, and the order of a categorical variable's levels.
#include "data/DataWindow.h"
#include "document/OrderEdit.h"

#include <utility>

bool DataWindow::TreatColumnAs(int c, bool categorical)
{
    typesAsked_.push_back({c, categorical});
    return TypesEdit::Changes(*doc_, typesAsked_.back());
}

void DataWindow::TypesChanged() { TypesEdit::Treat(*doc_, *this, std::exchange(typesAsked_, {})); }

void DataWindow::ReorderLevels(int v, const std::vector<int>& newLevel, const std::vector<QString>& labels)
{
    OrderEdit::Reorder(*doc_, *this, v, newLevel, labels);
}

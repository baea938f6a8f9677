/*
 * Matches a popup's item, by position and name together, against the data's present categorical
 * variables, and words the notice for an item that no longer matches.
 */
#include "analyses/CategoricalChoice.h"

#include "data/DataSource.h"
#include "data/PopupColumns.h"
#include "data/PopupPosition.h"
#include "numerics/Arrays.h"

int ChosenCategorical(const DataSource* data, const QComboBox* menu)
{
    if (!data) return 0;
    const int v = PopupPosition(menu);
    const DataModel& model = data->Model();
    // The position may be left from longer lists, so it is checked against each list indexed
    // below.
    if (v < 1 || v > UBound(model.CategoricalVariable()) || v > UBound(model.Group()) || v > UBound(model.TreatAsCategorical()))
        return 0;
    return model.TreatAsCategorical()[Arrays::At(v)] && model.CategoricalVariable()[Arrays::At(v)] == PopupText(menu) ? v : 0;
}

QString NotCategoricalNow(const DataSource* data, const QComboBox* menu)
{
    if (!data || menu->currentIndex() < 0 || ChosenCategorical(data, menu) > 0) return {};
    // The words every window says of a variable gone (ChildWindow), where the popup follows
    // the document's lists.
    if (QString notice = PopupNotice(*menu); !notice.isEmpty()) return notice;
    // A deleted column is asked about first, since the last message would suit a variable that is
    // still there.
    if (PopupGone(menu)) return QStringLiteral("%1 is not in the data now.").arg(PopupText(menu));
    return QStringLiteral("%1 is not a categorical variable now.").arg(PopupText(menu));
}

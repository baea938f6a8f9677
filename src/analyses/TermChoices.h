#pragma once
// The choices of a regression window's terms list as one value (windowkit/WindowChoices.h):
// whether the constant is ticked, each variable and indicator row by its factor (a variable
// by its heading, an indicator also by its level's label) with its tick and the value typed
// for it, each composed row by its factors and text with its tick, and the reference levels
// exchanged. The means, estimates and composed values follow from the data and the fit.
#include "model/ModelFactors.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <vector>

class DataModel;
class ModelTermList;
class TermListPanel;

namespace TermChoices {

// The list's choices.
QJsonObject Of(const ModelTermList& terms, const DataModel& data);
// Takes them back into the panel's list for the response's column, the rows made afresh
// from the data (TermListPanel::Restore); each ticked row that could not be kept is named:
// "<window>: the term X is not in the list now". An absent value changes nothing.
QStringList Take(TermListPanel& panel, const DataModel& data, int responseColumn, const QJsonValue& choices,
                 const QString& window);

// The factors of a term, each as {"variable": ..., "level": ...}; and back, in the data now
// (a factor whose column is gone names column 0, which no row of a list has).
QJsonValue OfFactors(const std::vector<TermFactor>& factors, const DataModel& data);
std::vector<TermFactor> FactorsOf(const QJsonValue& choice, const DataModel& data);

} // namespace TermChoices

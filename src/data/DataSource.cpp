// What every data source gives alike: the confidence level's two forms, and the popup menus
// that offer the variables (which variables, by kind, the document lists: VariableLists; the
// popups follow them at every change, data/PopupColumns.h). Each popup item keeps the
// position of its variable as its item data (data/PopupPosition.h).
#include "data/DataSource.h"
#include "data/PopupColumns.h"

#include <QComboBox>

void DataSource::AddContinuousMenu(QComboBox* popup) const
{
    FillVariablePopup(*popup, Model(), VariableLists::Kind::Continuous);
}

void DataSource::AddNonIndexMenu(QComboBox* popup) const
{
    FillVariablePopup(*popup, Model(), VariableLists::Kind::NonIndex);
}

void DataSource::AddVariableMenu(QComboBox* popup) const { FillVariablePopup(*popup, Model(), VariableLists::Kind::All); }

void DataSource::AddBinaryMenu(QComboBox* popup) const { FillVariablePopup(*popup, Model(), VariableLists::Kind::Binary); }

double DataSource::ConfidenceAlpha() const
{
    // 1 - v/100 in that order, so that 95 gives the double of 1 - 0.95, not the double
    // nearest 0.05.
    return 1.0 - static_cast<double>(ConfidencePercent()) / 100.0;
}

QString DataSource::ConfidencePercentage() const { return QString::number(ConfidencePercent()) + u'%'; }

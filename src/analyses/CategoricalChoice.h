#pragma once
// The categorical variable a popup filled by DataSource::AddNonIndexMenu names.
#include <QString>

class DataSource;
class QComboBox;

// Its index among the data window's categorical variables (from 1), by the position the
// item keeps; 0 when the popup names none, when after a reclassification that position
// holds another variable or none, or when Edit > Types made the variable numeric.
int ChosenCategorical(const DataSource* data, const QComboBox* menu);

// What a window shows in place of its analysis when the popup names a variable that is no
// longer one of the categorical variables ("n is not a categorical variable now.", or "n is
// not in the data now." once its column was deleted); empty when it names one, or nothing.
QString NotCategoricalNow(const DataSource* data, const QComboBox* menu);

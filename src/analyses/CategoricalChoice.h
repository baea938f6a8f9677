#pragma once
// The categorical variable a popup filled by DataWindow::AddNonIndexMenu names.
class DataWindow;
class QComboBox;

// Its index among the data window's categorical variables (from 1), by the position the
// item keeps; 0 when the popup names none, or when after a reclassification that position
// holds another variable or none.
int ChosenCategorical(const DataWindow* data, const QComboBox* menu);

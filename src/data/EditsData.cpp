#include "data/EditsData.h"

#include "data/DataWindow.h"

EditsData::EditsData(DataWindow& data) : edited_(&data) {}

EditsData::~EditsData() = default;

DataWindow* EditsData::EditedData() const { return edited_; }

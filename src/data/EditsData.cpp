/*
 * Keeps the writable link to the data a window edits.
 */
#include "data/EditsData.h"

EditsData::EditsData(DataSource& data) : edited_(&data) {}

EditsData::~EditsData() = default;

DataSource* EditsData::EditedData() const { return edited_; }

#pragma once
// What a window that writes its data keeps: the edit sheets, and the analyses that store
// derived columns or hand residuals to the residuals dialog. Every other window reads its
// data only as the const DataSource of DataChild; this is the one other way to the named
// edits.
#include "data/DataSource.h"

class EditsData {
protected:
    explicit EditsData(DataSource& data);
    ~EditsData();
    EditsData(const EditsData&) = delete;
    EditsData& operator=(const EditsData&) = delete;

    // The data to write: those the window reads. Null once their window has gone.
    DataSource* EditedData() const;

private:
    DataLink<DataSource> edited_;
};

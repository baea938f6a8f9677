#pragma once
// What a window that writes its data window keeps: the edit sheets, and the analyses that
// store derived columns or hand residuals to the residuals dialog. Every other window reads
// its data window only as the const view of DataChild; this is the one other way to the data
// window's named changes.
#include <QPointer>

class DataWindow;

class EditsData {
protected:
    explicit EditsData(DataWindow& data);
    ~EditsData();
    EditsData(const EditsData&) = delete;
    EditsData& operator=(const EditsData&) = delete;

    // The data window to write: the one the window reads. Null once that has gone.
    DataWindow* EditedData() const;

private:
    QPointer<DataWindow> edited_;
};

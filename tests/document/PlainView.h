#pragma once
// A view of a document with no window, for the document's tests: it does for the document's
// own state what the data window does when the history reaches it (ShowSlice and
// ShowDocument both end in colouring the observations); the slice windows, the legend, the
// widths and the modified mark are the window's and are not kept here.
#include "document/DataDocument.h"
#include "document/DocumentView.h"

#include <QObject>

class PlainView final : public DocumentView {
public:
    explicit PlainView(DataDocument& doc) : doc_(doc) { doc_.AddView(*this); }
    ~PlainView() { doc_.RemoveView(*this); }
    PlainView(const PlainView&) = delete;
    PlainView& operator=(const PlainView&) = delete;

    void ShowSlice() override { doc_.ColourObservations(); }
    void ShowDocument() override { doc_.ColourObservations(); }
    void ShowMark(bool) override {}
    void ShowChanged(bool) override {}
    DocumentView* OpenCopy(std::vector<QString>, const std::vector<std::vector<QString>>&, int, const QString&) override
    {
        return nullptr;
    }
    void CloseIfUntouched() override {}
    const QObject* Lifetime() const override { return &lifetime_; }

private:
    DataDocument& doc_;
    QObject lifetime_;
};

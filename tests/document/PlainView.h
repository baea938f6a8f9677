#pragma once
// A view of a document with no window, for the document's tests: it does for the document's
// own state what the data window does when the history reaches it (ShowSlice and
// ShowDocument both end in colouring the observations); the slice windows, the legend, the
// widths and the modified mark are the window's and are not kept here.
#include "document/DataDocument.h"
#include "document/DocumentView.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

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
    // Deferring, a count of the levels the document hands over is kept, as a window keeps
    // it running beside itself, until Land; a newer one takes its place (the older one never
    // lands, as a window's newer work stops the older). Otherwise the document counts at once.
    void DeferCounts(bool defer) { defer_ = defer; }
    bool CountBeside(const std::shared_ptr<LevelCount>& count, std::function<void()> land) override
    {
        if (!defer_) return false;
        pending_ = {count, std::move(land)};
        return true;
    }
    // The count kept runs and lands; false when none was kept.
    bool Land()
    {
        Pending kept = std::exchange(pending_, {});
        if (!kept.Count) return false;
        const std::atomic<bool> stop{false};
        if (kept.Count->Run(stop)) kept.Land();
        return true;
    }
    const QObject* Lifetime() const override { return &lifetime_; }

private:
    DataDocument& doc_;
    QObject lifetime_;
    bool defer_ = false;
    struct Pending {
        std::shared_ptr<LevelCount> Count;
        std::function<void()> Land;
    };
    Pending pending_;
};

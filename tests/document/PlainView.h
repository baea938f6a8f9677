#pragma once
// A view of a document with no window, for the document's tests: it changes nothing, so that
// what a test reads is the document's own doing (the colouring and the counts mark follow
// every change without a view). Of what a data window shows it keeps the legend's key as
// last shown (ShownKey), to tell whether the window's legend would stand as the document's
// colouring does; the slice windows, the widths and the modified mark are not kept here.
#include "document/DataDocument.h"
#include "document/DocumentView.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

// The legend's key as text, every number to the last bit; empty when nothing is coloured.
inline std::string KeyText(const std::optional<DataDocument::ColourKey>& key)
{
    if (!key) return {};
    const auto exact = [](double x) { return QString::number(x, 'g', 17).toStdString(); };
    std::string text = key->Name.toStdString() + (key->Shading ? " shading " : " levels ") + exact(key->Minimum) + " " + exact(key->Maximum);
    for (std::size_t i = 1; i < key->Counts.size() && i < key->Labels.size(); ++i)
        text += " " + key->Labels[i].toStdString() + "=" + exact(key->Counts[i]);
    return text;
}

class PlainView final : public DocumentView {
public:
    // Shown as a window opens on it, the legend standing as the document's colouring does.
    explicit PlainView(DataDocument& doc) : doc_(doc), shownKey_(KeyText(doc.Colouring())) { doc_.AddView(*this); }
    ~PlainView() { doc_.RemoveView(*this); }
    PlainView(const PlainView&) = delete;
    PlainView& operator=(const PlainView&) = delete;

    // The data window shows the colouring's key in its legend at both.
    void ShowSlice() override { shownKey_ = KeyText(doc_.Colouring()); }
    void ShowDocument() override { shownKey_ = KeyText(doc_.Colouring()); }
    const std::string& ShownKey() const { return shownKey_; }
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
    std::string shownKey_;
    QObject lifetime_;
    bool defer_ = false;
    struct Pending {
        std::shared_ptr<LevelCount> Count;
        std::function<void()> Land;
    };
    Pending pending_;
};

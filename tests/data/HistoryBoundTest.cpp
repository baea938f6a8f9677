// A document's history keeps at most DataDocument::HistoryBytes of edits: past it the oldest
// go first, without any edit being done or undone meanwhile; the saved state stays where it
// was, or is out of reach once its edits went.
#include "document/DataDocument.h"
#include "common/DocumentAccess.h"

#include <QUndoStack>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class SizedEdit final : public DataEdit {
public:
    SizedEdit(std::string name, std::int64_t bytes, std::vector<std::string>& log) : name_(std::move(name)), bytes_(bytes), log_(log) {}
    QString Name() const override { return QString::fromStdString(name_); }
    void Apply(bool forward) override { log_.push_back((forward ? "redo " : "undo ") + name_); }
    std::int64_t Bytes() const override { return bytes_; }
    bool ChangesFile() const override { return true; }

private:
    std::string name_;
    std::int64_t bytes_;
    std::vector<std::string>& log_;
};

constexpr std::int64_t kMB = std::int64_t{1} << 20;

TEST(HistoryBound, TheOldestEditsGoFirst)
{
    std::vector<std::string> log;
    DataDocument document;
    QUndoStack& history = document.History();
    DataDocument::Access{document}.Record(std::make_shared<SizedEdit>("a", 100 * kMB, log));
    document.MarkSaved();
    DataDocument::Access{document}.Record(std::make_shared<SizedEdit>("b", 100 * kMB, log));
    DataDocument::Access{document}.Record(std::make_shared<SizedEdit>("c", 100 * kMB, log));
    EXPECT_EQ(history.count(), 2);
    EXPECT_EQ(document.HistoryKept(), 200 * kMB);
    EXPECT_EQ(history.undoText(), QStringLiteral("c"));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(document.Unsaved());
    history.undo();
    history.undo();
    EXPECT_FALSE(history.canUndo());
    // Back where the file was saved, after a.
    EXPECT_FALSE(document.Unsaved());
    history.redo();
    EXPECT_EQ(log, (std::vector<std::string>{"undo c", "undo b", "redo b"}));

    // An edit past the bound by itself goes with every other, and the saved state with them.
    DataDocument::Access{document}.Record(std::make_shared<SizedEdit>("d", 300 * kMB, log));
    EXPECT_EQ(history.count(), 0);
    EXPECT_TRUE(document.Unsaved());
    EXPECT_EQ(log.size(), 3u);
}

} // namespace

// A file too large for the memory the machine has is refused before it is read, with both
// sizes; an allocation that fails while a file is read is caught at the opening, which
// then leaves nothing of the file behind while every other window keeps its data; and a
// large file is read beside the window thread, its progress and Cancel over the frame, a
// Cancel leaving nothing.
#include "AppHarness.h"
#include "MemoryLimit.h"
#include "app/OpeningBeside.h"
#include "common/StopByUser.h"
#include "model/SheetModel.h"
#include "platform/Memory.h"

#include <QRegularExpression>

#include <atomic>
#include <thread>

namespace {

// A clock standing still that counts its readings.
class CountingClock final : public Platform::Clock {
public:
    explicit CountingClock(int& readings) : readings_(readings), install_(this) {}
    double Microseconds() override
    {
        ++readings_;
        return 0;
    }

private:
    int& readings_;
    Platform::ScopedInstall<Platform::Clock> install_;
};

// A clock standing still whose reading number at (from 0) waits, on the thread that reads
// it, until the test ends: the opening beside the window thread stands there.
class GatedClock final : public Platform::Clock {
public:
    explicit GatedClock(int at) : at_(at), install_(this) {}
    ~GatedClock() override
    {
        open_ = true;
        BesideWait::StepsEnd();
    }
    double Microseconds() override
    {
        if (readings_++ == at_) {
            Waiting = true;
            while (!open_) std::this_thread::yield();
        }
        return 0;
    }
    std::atomic<bool> Waiting{false};

private:
    std::atomic<bool> open_{false};
    int at_;
    int readings_ = 0;
    Platform::ScopedInstall<Platform::Clock> install_;
};

} // namespace

using namespace MemoryLimit;

class LargeFile : public AppHarness {
protected:
    // Writes big.txt of that many rows of two number columns into the test's folder,
    // without opening it; its path.
    QString WriteBigFile(int rows) { return WriteFile(QStringLiteral("big.txt"), TwoNumberColumns(rows)); }
    // The same of one column of four numbers, big.txt still.
    QString WriteOneColumnFile(int rows)
    {
        QByteArray bytes = "N\n";
        for (int i = 0; i < rows; ++i) bytes += QByteArray::number(i % 4) + '\n';
        return WriteFile(QStringLiteral("big.txt"), bytes);
    }
    // How many times an opening of path reads the clock: path opened once and closed again,
    // leaving the pasted window alone.
    int ClockReadingsOfAnOpening(const QString& path)
    {
        int readings = 0;
        {
            CountingClock counting(readings);
            Open(path);
        }
        EXPECT_EQ(Documents(), 2);
        frame.Area()->activeSubWindow()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Documents(), 1);
        return readings;
    }
    // An opening cancelled left no message, no window and no progress: the pasted window
    // alone, in front with its data.
    void ExpectNothingOpened(const QPointer<DataWindow>& pasted)
    {
        EXPECT_TRUE(messages.Sentences.empty());
        EXPECT_EQ(Documents(), 1);
        ASSERT_FALSE(pasted.isNull());
        EXPECT_EQ(Front(), pasted.data());
        EXPECT_EQ(pasted->Model().Sheet()->Cell(1, 0), QStringLiteral("8"));
    }
    // The opening of big.txt failed for want of memory and left the pasted window alone,
    // in front with its data.
    void ExpectOutOfMemoryAndThePastedWindowAlone(const QPointer<DataWindow>& pasted)
    {
        EXPECT_EQ(messages.Sentences,
                  std::vector<std::string>{"Could not read the file big.txt. There is not enough memory to open it."});
        EXPECT_EQ(Documents(), 1);
        ASSERT_FALSE(pasted.isNull());
        EXPECT_EQ(Front(), pasted.data());
        EXPECT_EQ(pasted->Model().Sheet()->Cell(1, 0), QStringLiteral("8"));
        EXPECT_TRUE(pasted->HasUnsavedEdits());
    }
};

TEST_F(LargeFile, IsRefusedWithTheMemoryItNeedsAndTheMemoryAvailable)
{
    QPointer<DataWindow> pasted = PasteTable(QStringLiteral("X\n7\n8\n"));
    const int rows = 200000;
    const QByteArray bytes = TwoNumberColumns(rows);
    Platform::FixedMemory memory(1 << 20);
    OpenFile(QStringLiteral("big.txt"), bytes);
    EXPECT_EQ(Documents(), 1);
    ASSERT_EQ(messages.Sentences.size(), 1u);
    const QRegularExpression sentence(QStringLiteral(
        R"(^Could not read the file big\.txt\. It needs about ([0-9.]+) MB and this machine has 1\.0 MB available\.$)"));
    const QRegularExpressionMatch match = sentence.match(QString::fromStdString(messages.Sentences.front()));
    ASSERT_TRUE(match.hasMatch()) << messages.Sentences.front();
    // At the least the file's bytes, held while they are read, and a number and its kind
    // (9 bytes) for each of the two cells of every row.
    const double least = (static_cast<double>(bytes.size()) + 18.0 * rows) / (1 << 20);
    EXPECT_GE(match.captured(1).toDouble(), least);
    ASSERT_FALSE(pasted.isNull());
    EXPECT_EQ(pasted->Model().Sheet()->Cell(1, 0), QStringLiteral("8"));

    // Given the memory, the same file opens.
    messages.Sentences.clear();
    memory.Bytes = std::int64_t{1} << 40;
    Open(folder.filePath(QStringLiteral("big.txt")));
    EXPECT_TRUE(messages.Sentences.empty());
    ASSERT_NE(Front(), pasted.data());
    EXPECT_EQ(Front()->Model().Observations(), rows);
}

TEST_F(LargeFile, AnAllocationFailingWhileReadingLeavesNothingAndTheOtherWindowsStay)
{
    QPointer<DataWindow> pasted = PasteTable(QStringLiteral("X\n7\n8\n"));
    const QString path = WriteBigFile(300000);
    // The clock is read as the opening starts, after the bytes are read and between the
    // blocks of rows: the failure comes there, the last one half way through the rows.
    for (const int readings : {0, 1, 3}) {
        SCOPED_TRACE(readings);
        messages.Sentences.clear();
        {
            FailingClock clock(readings);
            Open(path);
        }
        ExpectOutOfMemoryAndThePastedWindowAlone(pasted);
    }
    messages.Sentences.clear();
    Open(path);
    EXPECT_TRUE(messages.Sentences.empty());
    EXPECT_EQ(Front()->Model().Observations(), 300000);
}

TEST_F(LargeFile, ALongOpeningShowsItsProgressAndCancelLeavesNothing)
{
    QPointer<DataWindow> pasted = PasteTable(QStringLiteral("X\n7\n8\n"));
    const QString path = WriteBigFile(300000);
    // Read beside the window thread: the command returns at once, nothing opens meanwhile,
    // and its progress shows over the frame with Cancel.
    QPointer<BesideWork> opening;
    {
        BesideWait::HeldSteps held;
        app.ImportFromFolderItem(path);
        opening = app.Opening();
        ASSERT_FALSE(opening.isNull());
        EXPECT_EQ(Documents(), 1);
        ASSERT_TRUE(BesideWait::Within(60, [&] { return opening->ShowsProgress(); }));
        EXPECT_TRUE(opening->Doing().contains(QStringLiteral("big.txt"))) << opening->Doing().toStdString();
    }
    ASSERT_TRUE(BesideWait::ClickCancel(frame));
    ASSERT_TRUE(BesideWait::StepsEnd());
    QCoreApplication::processEvents();
    ExpectNothingOpened(pasted);
    EXPECT_TRUE(opening.isNull() || !opening->ShowsProgress());

    // Not cancelled, the same file opens whole.
    Open(path);
    EXPECT_EQ(Documents(), 2);
    ASSERT_NE(Front(), pasted.data());
    EXPECT_EQ(Front()->Model().Observations(), 300000);
}

// After the rows are read, building the sheet and the model goes on telling its progress,
// and Cancel there leaves nothing either. The file has one column, so that the model is
// built on the reading's thread alone and the clock is read the same number of times at
// every opening: the last reading comes as the building ends.
TEST_F(LargeFile, CancelWhileTheModelIsBuiltLeavesNothing)
{
    QPointer<DataWindow> pasted = PasteTable(QStringLiteral("X\n7\n8\n"));
    // Large enough to be read beside the window thread, which the gate would hold otherwise.
    const int rows = 600000;
    ASSERT_GE(2 * rows, OpeningBeside::FromBytes);
    const QString path = WriteOneColumnFile(rows);
    const int readings = ClockReadingsOfAnOpening(path);
    ASSERT_EQ(Documents(), 1);
    ASSERT_GT(readings, 3);
    {
        GatedClock gated(readings - 1);
        app.ImportFromFolderItem(path);
        const QPointer<BesideWork> opening = app.Opening();
        ASSERT_FALSE(opening.isNull());
        ASSERT_TRUE(BesideWait::Within(60, [&] { return gated.Waiting && opening->ShowsProgress(); }));
        ASSERT_TRUE(BesideWait::ClickCancel(frame));
    }
    ASSERT_TRUE(BesideWait::StepsEnd());
    QCoreApplication::processEvents();
    ExpectNothingOpened(pasted);
}

// An allocation failing while the model is built is caught as one failing while the file is
// read. The file has one column, so that the model is built on this thread alone and the
// clock is read the same number of times at every opening: the last reading comes while the
// model's levels are found.
TEST_F(LargeFile, AnAllocationFailingWhileTheModelIsBuiltLeavesNothing)
{
    QPointer<DataWindow> pasted = PasteTable(QStringLiteral("X\n7\n8\n"));
    const QString path = WriteOneColumnFile(300000);
    const int readings = ClockReadingsOfAnOpening(path);
    ASSERT_EQ(Documents(), 1);
    ASSERT_GT(readings, 3);
    {
        FailingClock clock(readings - 1);
        Open(path);
    }
    ExpectOutOfMemoryAndThePastedWindowAlone(pasted);
}

// Under a real address-space limit, set in a process of its own so that this one keeps its
// memory: the memory the system reports as available is what the limit leaves, and the file
// that would need more is refused before it is read.
TEST_F(LargeFile, UnderAnAddressSpaceLimitTheFileIsRefusedBeforeItIsRead)
{
    const QString path = WriteBigFile(1500000);
    constexpr std::int64_t budget = std::int64_t{32} << 20;
    InFreshProcess([&] {
        QPointer<DataWindow> pasted = PasteTable(QStringLiteral("X\n7\n8\n"));
        LimitAddressSpace(budget);
        const std::int64_t available = Platform::AvailableMemory();
        EXPECT_LE(available, budget);
        EXPECT_GE(available, budget - (std::int64_t{8} << 20));
        Open(path);
        ASSERT_EQ(messages.Sentences.size(), 1u);
        const QRegularExpression sentence(QStringLiteral(
            R"(^Could not read the file big\.txt\. It needs about [0-9.]+ MB and this machine has [0-9.]+ MB available\.$)"));
        EXPECT_TRUE(sentence.match(QString::fromStdString(messages.Sentences.front())).hasMatch())
            << messages.Sentences.front();
        EXPECT_EQ(Documents(), 1);
        ASSERT_FALSE(pasted.isNull());
        EXPECT_EQ(pasted->Model().Sheet()->Cell(1, 0), QStringLiteral("8"));
    });
}

// The allocation that fails for real: the refusal is passed by (the memory seam says there
// is plenty), so the limit is met while the file is read. The address sanitizer maps its
// own reserve at start and reports a failed allocation itself rather than throwing, so
// this runs in builds without it; the sanitizer build meets the same catch through an
// injected failure (above).
TEST_F(LargeFile, UnderAnAddressSpaceLimitAFailedAllocationIsCaught)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reports a failed allocation instead of throwing";
#else
    // Large beside the limit: the heap keeps what earlier tests freed, which the file's
    // data may use without reaching the limit.
    const QString path = WriteBigFile(6000000);
    InFreshProcess([&] {
        QPointer<DataWindow> pasted = PasteTable(QStringLiteral("X\n7\n8\n"));
        Platform::FixedMemory plenty(std::int64_t{1} << 40);
        LimitAddressSpace(std::int64_t{32} << 20);
        Open(path);
        EXPECT_EQ(messages.Sentences,
                  std::vector<std::string>{"Could not read the file big.txt. There is not enough memory to open it."});
        EXPECT_EQ(Documents(), 1);
        ASSERT_FALSE(pasted.isNull());
        EXPECT_EQ(pasted->Model().Sheet()->Cell(1, 0), QStringLiteral("8"));
        EXPECT_TRUE(pasted->HasUnsavedEdits());
        // With the limit lifted the same file opens: nothing of the failed opening is left.
        LimitAddressSpace(std::int64_t{4} << 30);
        messages.Sentences.clear();
        Open(path);
        EXPECT_TRUE(messages.Sentences.empty());
        EXPECT_EQ(Documents(), 2);
    });
#endif
}

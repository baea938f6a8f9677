// A file too large for the memory the machine has is refused before it is read, with both
// sizes; an allocation that fails while a file is read is caught at the opening, which
// then leaves nothing of the file behind while every other window keeps its data; and an
// opening that takes more than about a second shows its progress and can be cancelled.
#include "AppHarness.h"
#include "MemoryLimit.h"
#include "ProgressCanceller.h"

#include "app/OpeningProgress.h"
#include "model/SheetModel.h"
#include "platform/Memory.h"

#include <QProgressDialog>
#include <QRegularExpression>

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

} // namespace

using namespace MemoryLimit;

class LargeFile : public AppHarness {
protected:
    // Writes big.txt of that many rows of two number columns into the test's folder,
    // without opening it; its path.
    QString WriteBigFile(int rows) { return WriteFile(QStringLiteral("big.txt"), TwoNumberColumns(rows)); }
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
    app.ImportFromFolderItem(folder.filePath(QStringLiteral("big.txt")));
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
            app.ImportFromFolderItem(path);
        }
        ExpectOutOfMemoryAndThePastedWindowAlone(pasted);
    }
    messages.Sentences.clear();
    app.ImportFromFolderItem(path);
    EXPECT_TRUE(messages.Sentences.empty());
    EXPECT_EQ(Front()->Model().Observations(), 300000);
}

TEST_F(LargeFile, ALongOpeningShowsItsProgressAndCancelLeavesNothing)
{
    QPointer<DataWindow> pasted = PasteTable(QStringLiteral("X\n7\n8\n"));
    const QString path = WriteBigFile(300000);
    // Every reading of the clock a third of a second later: the dialog shows within the
    // opening, and Cancel is pressed as soon as it does.
    ProgressCanceller presser(frame);
    presser.Start();
    {
        Platform::SteppingClock clock(OpeningProgress::ShowAfterMicroseconds / 3);
        app.ImportFromFolderItem(path);
    }
    presser.Stop();
    EXPECT_EQ(presser.Cancelled, 1);
    EXPECT_TRUE(presser.Label.contains(QStringLiteral("big.txt"))) << presser.Label.toStdString();
    EXPECT_TRUE(messages.Sentences.empty());
    EXPECT_EQ(Documents(), 1);
    EXPECT_EQ(Front(), pasted.data());
    EXPECT_TRUE(frame.findChildren<QProgressDialog*>().isEmpty());

    // A quick opening (the clock stands still) shows nothing, and what was cancelled opens
    // whole.
    presser.Start();
    {
        Platform::ManualClock still;
        app.ImportFromFolderItem(path);
    }
    presser.Stop();
    EXPECT_EQ(presser.Cancelled, 0);
    EXPECT_EQ(Documents(), 2);
    ASSERT_NE(Front(), pasted.data());
    EXPECT_EQ(Front()->Model().Observations(), 300000);
}

// After the rows are read, building the sheet and the model goes on telling its progress
// on the same bar, and Cancel there leaves nothing either.
TEST_F(LargeFile, CancelWhileTheModelIsBuiltLeavesNothing)
{
    QPointer<DataWindow> pasted = PasteTable(QStringLiteral("X\n7\n8\n"));
    const QString path = WriteBigFile(300000);
    // Reading the file as a table fills the first 60 % of the bar; Cancel is pressed once
    // the bar is past it.
    ProgressCanceller presser(frame, 600);
    presser.Start();
    {
        Platform::SteppingClock clock(OpeningProgress::ShowAfterMicroseconds / 3);
        app.ImportFromFolderItem(path);
    }
    presser.Stop();
    EXPECT_EQ(presser.Cancelled, 1);
    EXPECT_TRUE(messages.Sentences.empty());
    EXPECT_EQ(Documents(), 1);
    EXPECT_EQ(Front(), pasted.data());
    EXPECT_EQ(pasted->Model().Sheet()->Cell(1, 0), QStringLiteral("8"));
    EXPECT_TRUE(frame.findChildren<QProgressDialog*>().isEmpty());
}

// An allocation failing while the model is built is caught as one failing while the file is
// read. The file has one column, so that the model is built on this thread alone and the
// clock is read the same number of times at every opening: the last reading comes while the
// model's levels are found.
TEST_F(LargeFile, AnAllocationFailingWhileTheModelIsBuiltLeavesNothing)
{
    QPointer<DataWindow> pasted = PasteTable(QStringLiteral("X\n7\n8\n"));
    const QString path = folder.filePath(QStringLiteral("big.txt"));
    {
        QByteArray bytes = "N\n";
        for (int i = 0; i < 300000; ++i) bytes += QByteArray::number(i % 4) + '\n';
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    int readings = 0;
    {
        CountingClock counting(readings);
        app.ImportFromFolderItem(path);
    }
    ASSERT_EQ(Documents(), 2);
    frame.Area()->activeSubWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Documents(), 1);
    ASSERT_GT(readings, 3);
    {
        FailingClock clock(readings - 1);
        app.ImportFromFolderItem(path);
    }
    ExpectOutOfMemoryAndThePastedWindowAlone(pasted);
}

// Under a real address-space limit, set in a child process so that this one keeps its
// memory: the memory the system reports as available is what the limit leaves, and the file
// that would need more is refused before it is read.
TEST_F(LargeFile, UnderAnAddressSpaceLimitTheFileIsRefusedBeforeItIsRead)
{
    const QString path = WriteBigFile(1500000);
    constexpr std::int64_t budget = std::int64_t{32} << 20;
    const int status = InChildProcess([&] {
        QPointer<DataWindow> pasted = PasteTable(QStringLiteral("X\n7\n8\n"));
        LimitAddressSpace(budget);
        const std::int64_t available = Platform::AvailableMemory();
        EXPECT_LE(available, budget);
        EXPECT_GE(available, budget - (std::int64_t{8} << 20));
        app.ImportFromFolderItem(path);
        ASSERT_EQ(messages.Sentences.size(), 1u);
        const QRegularExpression sentence(QStringLiteral(
            R"(^Could not read the file big\.txt\. It needs about [0-9.]+ MB and this machine has [0-9.]+ MB available\.$)"));
        EXPECT_TRUE(sentence.match(QString::fromStdString(messages.Sentences.front())).hasMatch())
            << messages.Sentences.front();
        EXPECT_EQ(Documents(), 1);
        ASSERT_FALSE(pasted.isNull());
        EXPECT_EQ(pasted->Model().Sheet()->Cell(1, 0), QStringLiteral("8"));
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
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
    const int status = InChildProcess([&] {
        QPointer<DataWindow> pasted = PasteTable(QStringLiteral("X\n7\n8\n"));
        Platform::FixedMemory plenty(std::int64_t{1} << 40);
        LimitAddressSpace(std::int64_t{32} << 20);
        app.ImportFromFolderItem(path);
        EXPECT_EQ(messages.Sentences,
                  std::vector<std::string>{"Could not read the file big.txt. There is not enough memory to open it."});
        EXPECT_EQ(Documents(), 1);
        ASSERT_FALSE(pasted.isNull());
        EXPECT_EQ(pasted->Model().Sheet()->Cell(1, 0), QStringLiteral("8"));
        EXPECT_TRUE(pasted->HasUnsavedEdits());
        // With the limit lifted the same file opens: nothing of the failed opening is left.
        LimitAddressSpace(std::int64_t{4} << 30);
        messages.Sentences.clear();
        app.ImportFromFolderItem(path);
        EXPECT_TRUE(messages.Sentences.empty());
        EXPECT_EQ(Documents(), 2);
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
#endif
}

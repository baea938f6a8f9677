// Save, Copy and Paste of a table that opened within a memory limit: a save writes the file a
// block at a time and fits where the whole file as one text would not; a copy or a paste that
// would not fit is refused with both sizes; an allocation that fails all the same fails that
// command alone, with a message, and every window stays with its data; a large paste is read
// beside the window thread, its progress and Cancel shown as an opening's are.
#include "AppHarness.h"

#include "common/BesideWait.h"
#include "MemoryLimit.h"
#include "common/StopByUser.h"

#include "model/SheetModel.h"
#include "platform/Memory.h"
#include "platform/qt/FileWriter.h"

#include <QRegularExpression>

using namespace MemoryLimit;

namespace {

// A disk whose writing runs out of memory once it has taken the first block.
class ExhaustedFileWriter final : public Platform::FileWriter {
public:
    ExhaustedFileWriter() : install_(this) {}
    QString Replace(const QString&, const Platform::FileBlocks& blocks) override
    {
        QByteArray block;
        blocks(block);
        throw std::bad_alloc();
    }

private:
    Platform::ScopedInstall<Platform::FileWriter> install_;
};

// "Could not copy the data. It needs about 52 MB and this machine has 31 MB available."
bool SaysBothSizes(const std::string& sentence, const char* command)
{
    const QRegularExpression pattern(
        QStringLiteral(R"(^Could not %1 the data\. It needs about [0-9.]+ MB and this machine has [0-9.]+ MB available\.$)")
            .arg(QLatin1String(command)));
    return pattern.match(QString::fromStdString(sentence)).hasMatch();
}

} // namespace

class LargeTable : public AppHarness {
protected:
    // The small pasted window every command must leave alone, in front or behind.
    void ExpectThePastedWindowKept(const QPointer<DataWindow>& pasted)
    {
        ASSERT_FALSE(pasted.isNull());
        EXPECT_EQ(pasted->Model().Sheet()->Cell(1, 0), QStringLiteral("8"));
        EXPECT_TRUE(pasted->HasUnsavedEdits());
    }
    // Opens big.txt of that many rows; its bytes.
    QByteArray OpenBig(int rows)
    {
        QByteArray bytes = TwoNumberColumns(rows);
        OpenFile(QStringLiteral("big.txt"), bytes);
        EXPECT_EQ(Front()->Model().Observations(), rows);
        return bytes;
    }
};

// The save that ended the program: under a limit that the file's text held whole (two bytes a
// character, and its UTF-8 copy beside it) would pass, the blocks fit and the file is written
// as it was read. The address sanitizer keeps freed memory in quarantine, so this runs in
// builds without it.
TEST_F(LargeTable, UnderAnAddressSpaceLimitASaveWritesTheFileInBlocks)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed memory and reports a failed allocation itself";
#else
    InFreshProcess([&] {
        const QByteArray bytes = OpenBig(3000000);
        DataWindow* big = Front();
        big->MarkEdited();
        LimitAddressSpace(std::int64_t{48} << 20);
        app.Dispatch(QStringLiteral("FileSave"));
        ASSERT_TRUE(BesideWait::AllShown());
        EXPECT_EQ(messages.Sentences, std::vector<std::string>{});
        EXPECT_FALSE(big->HasUnsavedEdits());
        LimitAddressSpace(std::int64_t{4} << 30);
        EXPECT_TRUE(TestFiles::Bytes(folder.filePath(QStringLiteral("big.txt"))) == bytes);
    });
#endif
}

// Copy and Paste of a table that opened within the limit: refused before the text is made,
// with the memory it would need and the memory the limit leaves.
TEST_F(LargeTable, UnderAnAddressSpaceLimitCopyAndPasteAreRefusedWithBothSizes)
{
    InFreshProcess([&] {
        QPointer<DataWindow> pasted = PasteTable(QStringLiteral("X\n7\n8\n"));
        const QByteArray bytes = OpenBig(1500000);
        const QString text = QString::fromLatin1(bytes);
        LimitAddressSpace(std::int64_t{32} << 20);
        app.Dispatch(QStringLiteral("EditCopy"));
        ASSERT_EQ(messages.Sentences.size(), 1u);
        EXPECT_TRUE(SaysBothSizes(messages.Sentences.back(), "copy")) << messages.Sentences.back();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("X\n7\n8\n"));

        SetClipboard(text);
        Paste();
        ASSERT_EQ(messages.Sentences.size(), 2u);
        EXPECT_TRUE(SaysBothSizes(messages.Sentences.back(), "paste")) << messages.Sentences.back();
        EXPECT_EQ(Documents(), 2);
        EXPECT_EQ(Front()->Model().Observations(), 1500000);
        ExpectThePastedWindowKept(pasted);
    });
}

// An allocation failing part way fails that command alone: the save leaves the window marked
// and the file as it was; the paste leaves no half-made window. The paste's failure comes at
// the clock's readings: as it starts, while its rows are read and while its model is built.
TEST_F(LargeTable, AnAllocationFailingPartWayFailsThatCommandAlone)
{
    QPointer<DataWindow> pasted = PasteTable(QStringLiteral("X\n7\n8\n"));
    const QByteArray bytes = OpenBig(300000);
    QPointer<DataWindow> big = Front();
    big->MarkEdited();
    {
        ExhaustedFileWriter disk;
        app.Dispatch(QStringLiteral("FileSave"));
        // A save of many cells is written beside the window.
        ASSERT_TRUE(BesideWait::AllShown());
    }
    EXPECT_EQ(messages.Sentences,
              std::vector<std::string>{"Could not save the file big.txt. There is not enough memory to save it."});
    EXPECT_TRUE(big->HasUnsavedEdits());
    EXPECT_TRUE(TestFiles::Bytes(folder.filePath(QStringLiteral("big.txt"))) == bytes);

    SetClipboard(QString::fromLatin1(bytes));
    for (const int readings : {0, 1, 3, 6}) {
        SCOPED_TRACE(readings);
        messages.Sentences.clear();
        {
            FailingClock clock(readings);
            Paste();
        }
        EXPECT_EQ(messages.Sentences,
                  std::vector<std::string>{"Could not paste the data. There is not enough memory to hold it."});
        EXPECT_EQ(Documents(), 2);
        ASSERT_FALSE(big.isNull());
        EXPECT_EQ(Front(), big.data());
        ExpectThePastedWindowKept(pasted);
    }
}

// A large paste is read beside the window thread, its progress and Cancel over the frame as
// an opening's are, and Cancel leaves nothing.
TEST_F(LargeTable, ALongPasteShowsItsProgressAndCancelLeavesNothing)
{
    QPointer<DataWindow> pasted = PasteTable(QStringLiteral("X\n7\n8\n"));
    SetClipboard(QString::fromLatin1(TwoNumberColumns(300000)));
    {
        BesideWait::HeldSteps held;
        app.RefreshMenus();
        app.Dispatch(QStringLiteral("EditPaste"));
        const QPointer<BesideWork> opening = app.Opening();
        ASSERT_FALSE(opening.isNull());
        ASSERT_TRUE(BesideWait::Within(60, [&] { return opening->ShowsProgress(); }));
        EXPECT_EQ(opening->Doing(), QStringLiteral("Pasting the data\u2026"));
    }
    ASSERT_TRUE(BesideWait::ClickCancel(frame));
    ASSERT_TRUE(BesideWait::StepsEnd());
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.Sentences.empty());
    EXPECT_EQ(Documents(), 1);
    EXPECT_EQ(Front(), pasted.data());

    Paste();
    EXPECT_EQ(Documents(), 2);
    EXPECT_EQ(Front()->Model().Observations(), 300000);
}

// The memory a paste and a copy need grows with the UTF-8 bytes of their characters: a table
// of letters of two or three bytes needs more than the same table in ASCII letters, which
// the same count of characters would not tell.
TEST_F(LargeTable, PasteAndCopyCountTheBytesOfEachCharacter)
{
    const QRegularExpression needs(QStringLiteral(R"(^Could not (paste|copy) the data\. It needs about ([0-9.]+) MB and)"));
    auto need = [&] {
        EXPECT_EQ(messages.Sentences.size(), 1u);
        const QRegularExpressionMatch match = needs.match(QString::fromStdString(messages.Sentences.back()));
        EXPECT_TRUE(match.hasMatch()) << messages.Sentences.back();
        messages.Sentences.clear();
        return match.captured(2).toDouble();
    };
    std::vector<double> pastes, copies;
    for (const char16_t letter : {u'a', u'\u00E9', u'\u3042'}) {
        QString text = QStringLiteral("T\tN\n");
        for (int r = 1; r <= 20000; ++r) text += QString(40, QChar(letter)) + QString::number(r) + u'\t' + QString::number(r) + u'\n';
        SetClipboard(text);
        {
            Platform::FixedMemory little(1 << 20);
            Paste();
        }
        pastes.push_back(need());
        Paste();
        ASSERT_EQ(Front()->Model().Observations(), 20000);
        {
            Platform::FixedMemory little(1 << 20);
            app.Dispatch(QStringLiteral("EditCopy"));
        }
        copies.push_back(need());
    }
    EXPECT_LT(pastes[0], pastes[1]);
    EXPECT_LT(pastes[1], pastes[2]);
    EXPECT_LT(copies[0], copies[1]);
    EXPECT_LT(copies[1], copies[2]);
}

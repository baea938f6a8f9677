// The real file writer under the seam: a whole file replaces the old one only once it is
// written and on the disk; a refusal gives the system's reason and leaves the old file,
// and no stray file beside it.
#include "platform/qt/FileWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(FileWriter, ReplacesTheWholeFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("data.txt"));
    EXPECT_EQ(Platform::ReplaceFile(path, "A,B\n1,2\n"), QString());
    EXPECT_EQ(Bytes(path), QByteArray("A,B\n1,2\n"));
    EXPECT_EQ(Platform::ReplaceFile(path, "A\n"), QString());
    EXPECT_EQ(Bytes(path), QByteArray("A\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("data.txt")});
}

TEST(FileWriter, ARefusalSaysWhyAndLeavesTheOldFile)
{
    QTemporaryDir folder;
    EXPECT_EQ(Platform::ReplaceFile(folder.filePath(QStringLiteral("none/data.txt")), "A\n"),
              QStringLiteral("No such file or directory"));

    // A disk that fills up part way: the system stops the file at 64 kB (as root, whom
    // permissions do not stop, this is how a write is made to fail).
    const QString path = folder.filePath(QStringLiteral("data.txt"));
    const QByteArray old = "A\n1\n";
    ASSERT_EQ(Platform::ReplaceFile(path, old), QString());
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 65536;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString reason = Platform::ReplaceFile(path, QByteArray(1 << 20, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(reason, QStringLiteral("File too large"));
    EXPECT_EQ(Bytes(path), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("data.txt")});
}

TEST(FileWriter, TheReasonOfAnErrorNumber)
{
    EXPECT_EQ(Platform::SystemReason(EACCES), QStringLiteral("Permission denied"));
    EXPECT_EQ(Platform::SystemReason(ENOSPC), QStringLiteral("No space left on device"));
}

} // namespace

// The real file writer under the seam: a whole file replaces the old one only once it is
// written and on the disk; a refusal gives the system's reason and leaves the old file,
// and no stray file beside it.
#include "platform/qt/FileWriter.h"
#include "common/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The bytes as one block.
QString ReplaceFile(const QString& path, const QByteArray& bytes)
{
    bool given = false;
    return Platform::ReplaceFile(path, [&](QByteArray& block) {
        if (given) return false;
        block = bytes;
        given = true;
        return true;
    });
}

TEST(FileWriter, ReplacesTheWholeFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("data.txt"));
    EXPECT_EQ(ReplaceFile(path, "A,B\n1,2\n"), QString());
    EXPECT_EQ(TestFiles::Bytes(path), QByteArray("A,B\n1,2\n"));
    EXPECT_EQ(ReplaceFile(path, "A\n"), QString());
    EXPECT_EQ(TestFiles::Bytes(path), QByteArray("A\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("data.txt")});
}

TEST(FileWriter, ARefusalSaysWhyAndLeavesTheOldFile)
{
    QTemporaryDir folder;
    EXPECT_EQ(ReplaceFile(folder.filePath(QStringLiteral("none/data.txt")), "A\n"),
              QStringLiteral("No such file or directory"));

    // A disk that fills up part way: the system stops the file at 64 kB (as root, whom
    // permissions do not stop, this is how a write is made to fail).
    const QString path = folder.filePath(QStringLiteral("data.txt"));
    const QByteArray old = "A\n1\n";
    ASSERT_EQ(ReplaceFile(path, old), QString());
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 65536;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString reason = ReplaceFile(path, QByteArray(1 << 20, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(reason, QStringLiteral("File too large"));
    EXPECT_EQ(TestFiles::Bytes(path), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("data.txt")});
}

// Writes as a user whom permissions stop: as root, as the user nobody for the lifetime of
// this object (root's own rights come back at its end); as anyone else, as that user.
class AsPlainUser {
public:
    AsPlainUser()
    {
        if (::geteuid() != 0) return;
        switched_ = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
        EXPECT_TRUE(switched_);
    }
    ~AsPlainUser()
    {
        if (switched_) EXPECT_TRUE(::seteuid(0) == 0 && ::setegid(0) == 0);
    }
    AsPlainUser(const AsPlainUser&) = delete;
    AsPlainUser& operator=(const AsPlainUser&) = delete;

private:
    bool switched_ = false;
};

void SetMode(const QString& path, mode_t mode) { ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0); }

// A file the user may not write is refused with the system's reason, not the toolkit's
// sentence with the whole path; a writable file in a folder the user may not write to is
// refused too, with the folder's reason, rather than written over in place;
// a new file there is refused.
TEST(FileWriter, PermissionsOfTheFileAndItsFolder)
{
    QTemporaryDir open, closed;
    const QString readOnly = open.filePath(QStringLiteral("heights.txt"));
    const QString writable = closed.filePath(QStringLiteral("weights.txt"));
    ASSERT_EQ(ReplaceFile(readOnly, "H\n150\n"), QString());
    ASSERT_EQ(ReplaceFile(writable, "W\n60\n"), QString());
    SetMode(readOnly, 0444);
    SetMode(writable, 0666);
    SetMode(open.path(), 0777);
    SetMode(closed.path(), 0555);
    QString refused, inClosedFolder, created;
    {
        AsPlainUser user;
        refused = ReplaceFile(readOnly, "H\n155\n");
        inClosedFolder = ReplaceFile(writable, "W\n61\n62\n");
        created = ReplaceFile(closed.filePath(QStringLiteral("new.txt")), "N\n");
    }
    SetMode(open.path(), 0700);
    SetMode(closed.path(), 0700);
    EXPECT_EQ(refused, QStringLiteral("Permission denied"));
    EXPECT_EQ(TestFiles::Bytes(readOnly), QByteArray("H\n150\n"));
    EXPECT_EQ(inClosedFolder, QStringLiteral("Its folder takes no new file (Permission denied), and a save writes the new "
                                             "file whole before it replaces the old one"));
    EXPECT_EQ(TestFiles::Bytes(writable), QByteArray("W\n60\n"));
    EXPECT_EQ(created, QStringLiteral("Permission denied"));
    EXPECT_EQ(QDir(open.path()).entryList(QDir::Files), QStringList{QStringLiteral("heights.txt")});
    EXPECT_EQ(QDir(closed.path()).entryList(QDir::Files), QStringList{QStringLiteral("weights.txt")});
}

// A save killed part way, after its first block and before the rest, leaves the old file
// whole, whether its folder takes a new file or not: never the new beginning over the old
// rest. The save runs in a child process, as a user whom permissions stop, and the child is
// killed from inside the producer of its blocks.
TEST(FileWriter, AKillPartWayLeavesTheOldFile)
{
    QByteArray old = "W\n";
    for (int i = 0; i < 200; ++i) old += "60\n";
    const struct {
        const char* folder;
        mode_t mode;
    } cases[] = {{"a folder that takes new files", 0777}, {"a folder that takes none", 0555}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("weights.txt"));
        ASSERT_EQ(ReplaceFile(path, old), QString());
        SetMode(path, 0666);
        SetMode(folder.path(), c.mode);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            AsPlainUser user;
            int blocks = 0;
            Platform::ReplaceFile(path, [&blocks](QByteArray& block) {
                if (++blocks > 1) ::raise(SIGKILL);
                block = "W\n61\n";
                return true;
            });
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        SetMode(folder.path(), 0700);
        const bool refused = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        EXPECT_TRUE(refused || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) << "child status " << status;
        EXPECT_EQ(TestFiles::Bytes(path), old);
    }
}

TEST(FileWriter, TheReasonOfAnErrorNumber)
{
    EXPECT_EQ(Platform::SystemReason(EACCES), QStringLiteral("Permission denied"));
    EXPECT_EQ(Platform::SystemReason(ENOSPC), QStringLiteral("No space left on device"));
}

} // namespace

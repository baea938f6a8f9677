// A file is stamped (which file, its size and time) as the bytes read from it were, not as
// it is some time after: a file rewritten while its bytes are read is read again, and a
// file replaced while it is read keeps the stamp of the file that was read, so that a later
// save can tell the difference.
#include "model/FileTable.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The first column's cells, one a line.
std::string Cells(const TextImport::Table& table)
{
    std::string cells;
    if (table.Columns.empty()) return cells;
    for (int r = 0; r < table.Rows; ++r) cells += table.Columns[0].Text(r).toStdString() + ' ';
    return cells;
}

} // namespace

TEST(ChangedWhileRead, TheStampIsOfTheBytesRead)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("h.txt"));
    const QString other = folder.filePath(QStringLiteral("other.txt"));
    const QByteArray name = QFile::encodeName(path);
    // A rewrite in place, each one longer than the last, so that its size tells it even
    // within one tick of the file system's clock.
    int rewrites = 0;
    auto rewrite = [&] {
        ++rewrites;
        Write(path, "H\n" + QByteArray("9\n").repeated(rewrites));
    };
    auto replace = [&] {
        Write(other, "H\n7\n");
        ASSERT_EQ(std::rename(QFile::encodeName(other).constData(), name.constData()), 0);
    };
    struct Case {
        const char* change;
        // What is done to the file at the report with this number (from 1); the bytes of
        // a small file are read whole by the first report of each reading.
        std::function<void(int report)> change_;
        std::string cells;
        QString failure;
        bool stampIsDisk;
    };
    const Case cases[] = {
        {"left alone", [](int) {}, "150 160 ", QString(), true},
        {"rewritten in place while its bytes are read: read again",
         [&](int report) {
             if (report == 1) rewrite();
         },
         "9 ", QString(), true},
        {"rewritten at every reading of its bytes", [&](int) { rewrite(); }, "", FileTable::KeptChanging(), true},
        {"replaced by another file while read: the file read is stamped",
         [&](int report) {
             if (report == 1) replace();
         },
         "150 160 ", QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Write(path, "H\n150\n160\n");
        rewrites = 0;
        int reports = 0;
        const FileTable::Reading reading = FileTable::Read(name, [&](double) {
            c.change_(++reports);
            return true;
        });
        EXPECT_EQ(reading.Failure, c.failure);
        EXPECT_EQ(Cells(reading.Table), c.cells);
        if (!c.failure.isEmpty()) {
            EXPECT_EQ(rewrites, FileTable::MostReads);
            continue;
        }
        EXPECT_TRUE(reading.Stamp.Exists);
        EXPECT_EQ(reading.Stamp == DiskStamp::Of(name), c.stampIsDisk);
    }
}

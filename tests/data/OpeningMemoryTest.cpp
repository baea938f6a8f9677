// The heap that opening a file takes at its peak: a file of one line of five million
// TAB-separated "1" cells (10 MB, no line break: one variable of five million
// observations), read whole and imported into a classified data window.
// Measured by the sanitizer's allocation hooks (HeapPeak.h).
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "model/FileBytes.h"
#include "model/SheetModel.h"

#include "HeapPeak.h"

#include <QFile>
#include <QItemSelectionModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

namespace {

TEST(OpeningMemory, OneLineOfFiveMillionCells)
{
#ifndef TAVRIN_HEAP_HOOKS
    GTEST_SKIP() << "the heap is measured through the address sanitizer's hooks";
#else
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("one-line.txt"));
    constexpr int cells = 5'000'000;
    {
        QByteArray line;
        line.reserve(2 * cells);
        for (int i = 0; i < cells; ++i) line += i == 0 ? "1" : "\t1";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(line), line.size());
    }
    const double size = static_cast<double>(QFile(path).size());
    std::unique_ptr<DataWindow> window;
    const std::ptrdiff_t bytes = HeapPeak::PeakHeap([&] {
        QByteArray text;
        QString reason;
        ASSERT_TRUE(FileBytes::Read(path, text, reason));
        window = std::make_unique<DataWindow>();
        window->ImportBytes(std::move(text));
    });
    ASSERT_GE(bytes, 0) << "no hooks";
    ASSERT_EQ(window->Model().Observations(), cells);
    const double ratio = static_cast<double>(bytes) / size;
    RecordProperty("PeakTimesFileSize", std::to_string(ratio));
    std::printf("peak heap %.1f MB for a %.1f MB file: %.2f times its size\n", bytes / 1048576.0, size / 1048576.0, ratio);
    // What it holds now, per cell of two bytes: the cell's double and kind (9 bytes) and,
    // the column being numeric with one distinct value and so categorical too, a text code
    // and a level code (4 bytes each); beside them the view's row headings of the first
    // million rows (12 bytes each): about 10.4 times the file. A list of the line's fields
    // (16 bytes a cell), an observation object per row (40 bytes), a row heading for every
    // row or the level codes copied into every entry would each show here.
    EXPECT_LE(ratio, 11.0);
#endif
}

// The views hold the rows a million at a time: the rest come as the sheet is scrolled to
// its end, or when a row below them is selected; the sheet itself holds every row.
TEST(OpeningMemory, TheViewsAreGivenRowsAMillionAtATime)
{
    const int rows = SheetModel::FetchRows + 5;
    QByteArray line = "7";
    line.reserve(2 * rows);
    for (int i = 1; i < rows; ++i) line += "\t7";
    DataWindow window;
    window.ImportBytes(line);
    const SheetModel& sheet = *window.Model().Sheet();
    ASSERT_EQ(sheet.RowCount(), rows);
    EXPECT_EQ(window.Model().Observations(), rows);
    EXPECT_EQ(sheet.rowCount(), SheetModel::FetchRows);
    EXPECT_TRUE(sheet.canFetchMore(QModelIndex()));
    EXPECT_EQ(sheet.Cell(rows - 1, 0), QStringLiteral("7"));
    window.SelectObservation(rows);
    EXPECT_EQ(sheet.rowCount(), rows);
    EXPECT_FALSE(sheet.canFetchMore(QModelIndex()));
    const QModelIndexList selected = window.DataBox()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front().row(), rows - 1);
}

} // namespace

// The heap that opening a file takes at its peak: a file of one line of five million
// TAB-separated "1" cells (10 MB, no line break: one variable of five million
// observations), read whole and imported into a classified data window.
// Measured by the sanitizer's allocation hooks (the test build runs under it), counting
// every byte handed out and not yet given back, on every thread.
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "data/FileBytes.h"
#include "data/SheetModel.h"

#include <QFile>
#include <QItemSelectionModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's allocation hooks (GCC installs no header that declares them).
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                              void (*free_hook)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* p);
}
#define TAVRIN_HEAP_HOOKS 1
#endif

namespace {

#ifdef TAVRIN_HEAP_HOOKS
std::atomic<bool> counting{false};
std::atomic<std::ptrdiff_t> live{0};
std::atomic<std::ptrdiff_t> peak{0};

void Allocated(const volatile void*, std::size_t size)
{
    if (!counting.load(std::memory_order_relaxed)) return;
    const std::ptrdiff_t now = live.fetch_add(static_cast<std::ptrdiff_t>(size)) + static_cast<std::ptrdiff_t>(size);
    std::ptrdiff_t high = peak.load();
    while (now > high && !peak.compare_exchange_weak(high, now)) {
    }
}

void Freed(const volatile void* p)
{
    if (!counting.load(std::memory_order_relaxed) || !p) return;
    live.fetch_sub(static_cast<std::ptrdiff_t>(__sanitizer_get_allocated_size(p)));
}

// The peak of the heap, above what it held before, while open() runs.
template <class Open>
std::ptrdiff_t PeakHeap(Open open)
{
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(Allocated, Freed) != 0;
    if (!installed) return -1;
    live = 0;
    peak = 0;
    counting = true;
    open();
    counting = false;
    return peak;
}
#endif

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
    const std::ptrdiff_t bytes = PeakHeap([&] {
        QByteArray text;
        QString reason;
        ASSERT_TRUE(FileBytes::Read(path, text, reason));
        window = std::make_unique<DataWindow>();
        window->ImportBytes(std::move(text));
    });
    ASSERT_GE(bytes, 0) << "no hooks";
    ASSERT_EQ(window->Model().Observations, cells);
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
    const SheetModel& sheet = *window.Model().Sheet;
    ASSERT_EQ(sheet.RowCount(), rows);
    EXPECT_EQ(window.Model().Observations, rows);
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

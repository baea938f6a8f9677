// A file of one cell of millions of characters opens in its window: the sheet measures and
// shows the cell's beginning only (as does every list), while the cell keeps the whole text.
// Laying out the whole text cost seconds and hundreds of megabytes, and at 200 million
// characters overflowed the text layout.
#include "AppHarness.h"

#include "data/DataSheetView.h"
#include "data/HeapPeak.h"
#include "model/SheetModel.h"
#include "cells/CellRoom.h"

#include <QHeaderView>

#include <cstdio>

namespace {

class LongText : public AppHarness, public ::testing::WithParamInterface<qsizetype> {};

// The longest text the sheet's view is given to draw, in its cells and headings.
qsizetype LongestShown(const DataSheetView& view)
{
    const QAbstractItemModel& model = *view.model();
    qsizetype longest = 0;
    for (int c = 0; c < model.columnCount(); ++c) {
        longest = std::max(longest, model.headerData(c, Qt::Horizontal).toString().size());
        for (int r = 0; r < model.rowCount() && r < 100; ++r)
            longest = std::max(longest, model.index(r, c).data(Qt::DisplayRole).toString().size());
    }
    return longest;
}

TEST_P(LongText, AFileOfOneLongCellOpensShowingItsBeginning)
{
    const qsizetype characters = GetParam();
    const QByteArray bytes(characters, 'W');
    DataWindow* data = nullptr;
    auto open = [&] {
        OpenFile(QStringLiteral("long.txt"), bytes);
        data = Front();
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    };
    const std::ptrdiff_t peak = HeapPeak::PeakHeap(open);
    ASSERT_NE(data, nullptr);
    const SheetModel& sheet = *data->Model().Sheet();
    // The whole text is kept, in a cell or as the heading.
    qsizetype kept = 0;
    for (int c = 0; c < sheet.ColumnCount(); ++c) {
        kept = std::max(kept, sheet.Heading(c).size());
        for (int r = 0; r < sheet.RowCount(); ++r) kept = std::max(kept, sheet.Cell(r, c).size());
    }
    EXPECT_EQ(kept, characters);
    // What the view draws and measures: the beginning and an ellipsis.
    EXPECT_EQ(LongestShown(*data->DataBox()), CellRoom::kShownCharacters + 1);
    if (peak >= 0) {
        const double perCharacter = static_cast<double>(peak) / static_cast<double>(characters);
        std::printf("%lld characters: peak heap %.1f MB, %.2f bytes a character\n", static_cast<long long>(characters),
                    peak / 1048576.0, perCharacter);
        // The file's bytes as read (1 a character) and the decoded text (2), a copy of each
        // while they pass from one to the other: not a layout of the text (40 a character).
        EXPECT_LE(perCharacter, 8.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LongText, ::testing::Values(qsizetype{16} << 20, qsizetype{200'000'000}),
                         [](const ::testing::TestParamInfo<qsizetype>& info) { return std::to_string(info.param); });

} // namespace

// Building the sheet and the model of a table read from a file (a large part of opening a
// large file) tells its progress on the calling thread, where the user's events may be
// processed, and stops at a false answer, giving nothing.
#include "model/BuiltTable.h"
#include "model/TextImport.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// One number column of three values (so categorical too) in rows lines: built on the
// calling thread alone, one column being no work to share.
TextImport::Table OneColumn(int rows)
{
    QByteArray text = "X\n";
    for (int i = 0; i < rows; ++i) text += QByteArray::number(i % 3) + '\n';
    return TextImport::ReadUtf8(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

// Every report heard, with whether it came on the calling thread; false at the stopAt-th
// (never when 0).
struct Reports {
    explicit Reports(int stopAt) : StopAt(stopAt) {}
    Parallel::Report Hear()
    {
        return [this](double done) {
            Elsewhere = Elsewhere || std::this_thread::get_id() != caller;
            Heard.push_back(done);
            return static_cast<int>(Heard.size()) != StopAt;
        };
    }
    int StopAt;
    std::vector<double> Heard;
    bool Elsewhere = false;
    std::thread::id caller = std::this_thread::get_id();
};

} // namespace

// The column's rows are passed over at least three times (its distinct values judged, its
// values filled in, its level codes found): a report at the start of every block of rows
// of each pass, growing from 0 to at most 1.
TEST(BuildingProgress, IsHeardAtEveryBlockOfRowsOfEachPass)
{
    constexpr int rows = 300000;
    Reports reports(0);
    const std::optional<BuiltTable> built = BuiltTable::Build(OneColumn(rows), reports.Hear());
    ASSERT_TRUE(built.has_value());
    EXPECT_EQ(built->Model.Observations(), rows);
    ASSERT_EQ(built->Model.Groups().size(), 2u);
    EXPECT_EQ(built->Model.Groups()[1], 3);
    EXPECT_EQ(built->Model.Continuous()[1][rows], (rows - 1) % 3);

    EXPECT_FALSE(reports.Elsewhere);
    EXPECT_GE(reports.Heard.size(), 3u * (rows / Parallel::PieceSteps::Block));
    EXPECT_TRUE(std::is_sorted(reports.Heard.begin(), reports.Heard.end()));
    EXPECT_GE(reports.Heard.front(), 0.0);
    EXPECT_LE(reports.Heard.back(), 1.0);
}

// A false answer at the first, a middle or the last report stops the building: nothing is
// given and nothing more is heard. The same table built without reports is whole.
TEST(BuildingProgress, AFalseAnswerAtAnyReportGivesNothing)
{
    constexpr int rows = 200000;
    Reports all(0);
    ASSERT_TRUE(BuiltTable::Build(OneColumn(rows), all.Hear()).has_value());
    const int count = static_cast<int>(all.Heard.size());
    ASSERT_GE(count, 3);
    for (const int stopAt : {1, count / 2, count}) {
        SCOPED_TRACE(stopAt);
        Reports reports(stopAt);
        EXPECT_FALSE(BuiltTable::Build(OneColumn(rows), reports.Hear()).has_value());
        EXPECT_EQ(static_cast<int>(reports.Heard.size()), stopAt);
    }
    EXPECT_EQ(BuiltTable::Build(OneColumn(rows)).value().Model.Observations(), rows);
}

// Columns built side by side on several threads: still only the calling thread hears the
// reports, and a false answer still stops the building.
TEST(BuildingProgress, ColumnsBuiltSideBySideAreHeardOnTheCallingThreadAlone)
{
    constexpr int rows = 200000;
    QByteArray text = "G\tX\tY\tId\n";
    for (int i = 0; i < rows; ++i)
        text += "g" + QByteArray::number(i % 7) + '\t' + QByteArray::number(i % 5) + '\t' + QByteArray::number(i * 0.25) +
                "\tcase" + QByteArray::number(i) + '\n';
    const std::string_view utf8(text.constData(), static_cast<std::size_t>(text.size()));
    for (const int stopAt : {1, 4, 0}) {
        SCOPED_TRACE(stopAt);
        Reports reports(stopAt);
        const std::optional<BuiltTable> built = BuiltTable::Build(TextImport::ReadUtf8(utf8), reports.Hear());
        EXPECT_FALSE(reports.Elsewhere);
        EXPECT_TRUE(std::is_sorted(reports.Heard.begin(), reports.Heard.end()));
        // How many reports the calling thread makes depends on the pieces it took.
        const bool stopped = stopAt > 0 && static_cast<int>(reports.Heard.size()) >= stopAt;
        EXPECT_EQ(built.has_value(), !stopped);
        if (stopped) {
            EXPECT_EQ(static_cast<int>(reports.Heard.size()), stopAt);
        }
        if (built) {
            EXPECT_EQ(built->Model.Groups()[1], 7);
        }
    }
}

// Columns shared out over the cores, each judged by its first cells, may end their work
// untold: the end is heard all the same, last, and a false answer there gives nothing.
TEST(BuildingProgress, TheEndIsAlwaysHeard)
{
    QByteArray text = "A,B,C,D\n";
    for (int i = 0; i < 100000; ++i) text += QByteArray::number(i) + ".5,1,2," + QByteArray::number(i % 7) + '\n';
    const auto read = [&] { return TextImport::ReadUtf8(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))); };
    std::vector<double> heard;
    const auto refuseTheEnd = [&heard](double done) {
        heard.push_back(done);
        return done < 1.0;
    };
    EXPECT_FALSE(BuiltTable::Build(read(), refuseTheEnd).has_value());
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), 1.0);
    EXPECT_TRUE(BuiltTable::Build(read(), [](double) { return true; }).has_value());
}

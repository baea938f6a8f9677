// The Effects tab on a table given as counts: its slots, labels, mean markers, mean line and
// bars, by one factor and by two, are those of the table with each row repeated its count
// times; the dots stand one a row (a row counted 0 has no level, so no dot), and the window
// says so.
#include "EffectsHarness.h"

#include "windowkit/CountsNote.h"

#include <string>

namespace {

// Y by F and H with counts n: rows counted 0 lie inside the others' range, so both tables
// draw on one scale.
const QString kEffectsCounted = QStringLiteral("Y\tF\tH\tn\n4.5\ta\tu\t3\n6\ta\tv\t0\n5.25\tb\tu\t40\n2\tb\tv\t2\n"
                                               "7.5\tc\tu\t1\n3.75\tc\tv\t6\n9\ta\tv\t2\n1.5\tb\tu\t5\n");

QString RepeatedRows(const QString& text)
{
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    QString expanded = lines[0] + u'\n';
    for (qsizetype i = 1; i < lines.size(); ++i) expanded += (lines[i] + u'\n').repeated(lines[i].section(u'\t', -1).toInt());
    return expanded;
}

struct EffectsShown {
    std::vector<QString> Labels;
    std::vector<double> Markers, Lines;
    int Dots = 0;
    QString Said;
};

class EffectsCountedTest : public EffectsWindowHarness {
protected:
    EffectsShown Shown(bool twoFactors)
    {
        ShowEffects();
        ChooseBars("HSD/2");
        if (twoFactors) ColourBy(3);
        EffectsShown shown;
        shown.Labels = SlotLabels();
        for (const EffectsTest::Disc& d : Discs(100)) shown.Markers.insert(shown.Markers.end(), {d.X, d.Y});
        for (const LineShape& l : Lines()) shown.Lines.insert(shown.Lines.end(), {l.X, l.Y, l.X2, l.Y2});
        shown.Dots = HitCount();
        shown.Said = window->CountsSaid();
        return shown;
    }
};

TEST_F(EffectsCountedTest, FiguresAreThoseOfTheRepeatedRowsAndDotsOneARow)
{
    for (bool twoFactors : {false, true}) {
        SCOPED_TRACE(twoFactors ? "by two factors" : "by one factor");
        Open(RepeatedRows(kEffectsCounted));
        const EffectsShown plain = Shown(twoFactors);
        window.reset();
        data.reset();
        Open(kEffectsCounted);
        ASSERT_EQ(data->ChooseCounts(4), QString());
        const EffectsShown counted = Shown(twoFactors);
        EXPECT_EQ(counted.Labels, plain.Labels);
        ASSERT_EQ(counted.Markers.size(), plain.Markers.size());
        for (std::size_t i = 0; i < plain.Markers.size(); ++i) EXPECT_NEAR(counted.Markers[i], plain.Markers[i], 1e-9) << i;
        ASSERT_EQ(counted.Lines.size(), plain.Lines.size());
        for (std::size_t i = 0; i < plain.Lines.size(); ++i) EXPECT_NEAR(counted.Lines[i], plain.Lines[i], 1e-9) << i;
        EXPECT_EQ(plain.Dots, 59);
        EXPECT_EQ(counted.Dots, 7) << "a row counted 0 has no level to stand in";
        EXPECT_EQ(plain.Said, QString());
        EXPECT_EQ(counted.Said, RowsOnceNotice());
        window.reset();
        data.reset();
    }
}

} // namespace

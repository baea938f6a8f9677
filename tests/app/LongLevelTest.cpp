// A level of millions of characters reaches the windows outside the lists: their popups,
// labels and plots show its beginning and an ellipsis, as a list's cell does, so that
// opening the window measures and lays out no more than a screenful. Measuring the whole
// level took tens of seconds and gigabytes, and pushed a popup out of reach.
#include "AppHarness.h"
#include "WindowSweep.h"

#include "common/DrawnText.h"
#include "data/HeapPeak.h"
#include "model/CellText.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>

namespace {

constexpr qsizetype kLevelCharacters = 4'000'000;

// The longest text the window gives a widget or its plots to draw, and where it was; and
// the texts of its plots shown that reach past their canvas.
struct Longest {
    qsizetype Characters = 0;
    QString Where;
    QStringList Outside;
    void Note(qsizetype characters, const QString& where)
    {
        if (characters > Characters) Characters = characters, Where = where;
    }
};

void NoteTexts(QWidget* window, Longest& longest)
{
    longest.Note(window->windowTitle().size(), QStringLiteral("title"));
    for (const QLabel* label : window->findChildren<QLabel*>()) longest.Note(label->text().size(), QStringLiteral("label"));
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        longest.Note(button->text().size(), QStringLiteral("button"));
    for (const QLineEdit* field : window->findChildren<QLineEdit*>()) longest.Note(field->text().size(), QStringLiteral("field"));
    for (const QComboBox* popup : window->findChildren<QComboBox*>())
        for (int i = 0; i < popup->count(); ++i) longest.Note(popup->itemText(i).size(), QStringLiteral("popup item"));
    for (const PlotCanvas* canvas : window->findChildren<PlotCanvas*>()) {
        if (!canvas->Plot()) continue;
        const VectorPicture& picture = canvas->Plot()->Vectors;
        const QRectF inside(0, 0, picture.Width, picture.Height);
        for (const Shape& shape : picture.Shapes) {
            const auto* text = std::get_if<TextShape>(&shape);
            if (!text) continue;
            longest.Note(text->Text.size(), QStringLiteral("plot text"));
            if (canvas->isVisible() && !text->Text.isEmpty() && !inside.contains(DrawnText::Ink(*text)))
                longest.Outside.append(text->Text.left(40));
        }
    }
}

// The window's texts on each page of each of its tab panels.
Longest LongestOnEveryPage(QWidget* window)
{
    Longest longest;
    NoteTexts(window, longest);
    for (QTabWidget* panel : window->findChildren<QTabWidget*>()) {
        for (int page = 0; page < panel->count(); ++page) {
            panel->setCurrentIndex(page);
            QCoreApplication::processEvents();
            NoteTexts(window, longest);
        }
    }
    return longest;
}

class LongLevel : public AppHarness, public ::testing::WithParamInterface<const char*> {};

TEST_P(LongLevel, WindowsShowTheBeginningOfALongLevel)
{
    const QByteArray level(kLevelCharacters, 'W');
    QByteArray file = "group\tx\n";
    // The long level twice and a short one four times, against numbers that both overlap.
    const char* groups[] = {"L", "short", "L", "short", "short", "short"};
    for (int row = 0; row < 6; ++row)
        file += (groups[row][0] == 'L' ? level : QByteArray(groups[row])) + '\t' + QByteArray::number(row % 4 + 1) + '\n';
    OpenFile(QStringLiteral("long-level.txt"), file);
    ASSERT_NE(Front(), nullptr);

    ChildWindow* window = nullptr;
    Longest longest;
    auto open = [&] {
        window = OpenThrough<ChildWindow>(GetParam());
        if (window) longest = LongestOnEveryPage(window);
    };
    const std::ptrdiff_t peak = HeapPeak::PeakHeap(open);
    ASSERT_NE(window, nullptr) << GetParam();
    EXPECT_LE(longest.Characters, CellText::kShownCharacters + 1) << GetParam() << ": " << longest.Where.toStdString();
    // Each popup within reach: inside its window, which the frame's document area holds.
    for (const QComboBox* popup : window->findChildren<QComboBox*>()) {
        EXPECT_LE(popup->sizeHint().width(), 20000) << GetParam();
        if (!popup->isVisible()) continue;
        const QRect place(popup->mapTo(window, QPoint(0, 0)), popup->size());
        EXPECT_TRUE(window->rect().contains(place)) << GetParam() << ": a popup at " << place.x() << " of width "
                                                    << place.width() << " in " << window->width();
    }
    if (peak >= 0) {
        std::printf("%s: peak heap %.1f MB\n", GetParam(), peak / 1048576.0);
        // A few copies of the level at two bytes a character, not a layout of it.
        EXPECT_LE(peak, 16 * kLevelCharacters) << GetParam();
    }
}

using LongNames = AppHarness;

// Every window the menus open, on a variable whose name and one of whose levels are long:
// no popup, label, title or plot of any page is given more than a list shows, and no plot
// text shown runs past its canvas.
TEST_F(LongNames, EveryWindowShowsTheBeginningOfALongNameOrLevel)
{
    const QByteArray name(100'000, 'N');
    const QByteArray level(100'000, 'L');
    QByteArray file = name + "\tx\ty\n";
    for (int row = 0; row < 8; ++row)
        file += (row % 2 ? level : QByteArray("short")) + '\t' + QByteArray::number(row % 3 + 1) + '\t' +
                QByteArray::number(row * row % 7) + '\n';
    OpenFile(QStringLiteral("long-name.txt"), file);
    ASSERT_NE(Front(), nullptr);
    int looked = 0;
    for (const CommandTable::Entry* entry : Sweep::WindowCommands()) {
        if (!Enabled(entry->name)) continue;
        const QSet<QWidget*> before = Sweep::Windows();
        app.Dispatch(QString::fromLatin1(entry->name));
        Sweep::Settle();
        for (QWidget* window : Sweep::Windows()) {
            if (before.contains(window)) continue;
            ++looked;
            Longest longest = LongestOnEveryPage(window);
            // Each of the first items of each popup chosen in turn, as a user would, each
            // choice looked up again (a choice may refill other popups).
            QPointer<QWidget> alive(window);
            for (int popup = 0; alive && popup < static_cast<int>(window->findChildren<QComboBox*>().size()); ++popup)
                for (int item = 0; alive && item < 4; ++item) {
                    QComboBox* menu = window->findChildren<QComboBox*>().value(popup);
                    if (!menu || item >= menu->count()) break;
                    menu->setCurrentIndex(item);
                    Sweep::Settle();
                    if (alive) NoteTexts(window, longest);
                }
            if (!alive) continue;
            EXPECT_LE(longest.Characters, CellText::kShownCharacters + 1) << entry->name << ": " << longest.Where.toStdString();
            EXPECT_TRUE(longest.Outside.isEmpty()) << entry->name << ": " << longest.Outside.join(u'|').toStdString();
            if (auto* child = qobject_cast<ChildWindow*>(window)) child->CloseWindow();
            else window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    std::printf("%d windows looked at\n", looked);
    EXPECT_GE(looked, 20);
}

INSTANTIATE_TEST_SUITE_P(Windows, LongLevel,
                         ::testing::Values("AnalyseCategorical", "VisualiseLogisticPlot", "VisualiseQuantilePlot"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace

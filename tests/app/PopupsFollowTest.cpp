// The variable popups of every open window follow the document: after a change of types, an
// order, a column inserted or deleted, a typed cell that adds a level, and the Undo of each,
// each window offers what a window opened afresh offers, without being brought to the front;
// a window whose variable went says so where its result stands and in its Copy, and shows
// its result again on Undo; and a table's row names are offered but never chosen first.
#include "AppHarness.h"
#include "WindowCopies.h"

#include "app/CommandTable.h"
#include "common/DataWindowAccess.h"
#include "data/PopupPosition.h"
#include "windowkit/ReportBox.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

namespace {

const QString kFollowTable = QStringLiteral(
    "y\tx\tz\tg\th\tn\n1.2\t1.5\t2\ta\tp\t0\n2.5\t2.5\t3\tb\tq\t1\n0.7\t3.1\t1\ta\tr\t0\n3.3\t4.2\t5\tc\tp\t0\n"
    "2.9\t5.0\t4\tb\tq\t1\n4.1\t6.6\t7\tc\tr\t1\n2.2\t7.2\t6\ta\tp\t0\n5.0\t8.1\t9\tb\tq\t1\n"
    "1.9\t3.6\t8\ta\tq\t1\n6.1\t8.2\t2\tc\tp\t0\n3.8\t5.5\t5\tb\tr\t1\n4.4\t7.1\t3\ta\tq\t0\n");

// A popup that offers variables: one of its items names one.
bool OffersVariables(const QComboBox& popup)
{
    for (int i = 0; i < popup.count(); ++i)
        if (popup.itemData(i, kPopupKindRole).isValid()) return true;
    return false;
}

// The items of every popup that offers variables, in the window's order; the chosen item of
// one whose variable went or changed kind is left out, which a fresh window has not.
std::vector<QStringList> Offered(const ChildWindow& window)
{
    std::vector<QStringList> offered;
    for (const QComboBox* popup : window.findChildren<QComboBox*>()) {
        if (!OffersVariables(*popup)) continue;
        QStringList items;
        for (int i = 0; i < popup->count(); ++i)
            if (i != popup->currentIndex() || !(PopupGone(popup, i) || PopupOutOfKind(popup, i))) items << popup->itemText(i);
        offered.push_back(items);
    }
    return offered;
}

std::string OfferedText(const std::vector<QStringList>& offered)
{
    std::string text;
    for (const QStringList& items : offered) text += '[' + items.join(u',').toStdString() + ']';
    return text;
}

// What Edit > Copy gives of the window, as text.
QString CopiedNotice(ChildWindow& window)
{
    QGuiApplication::clipboard()->clear();
    window.MenuAction(Command::EditCopy);
    return QGuiApplication::clipboard()->text();
}

// The first popup of the window that offers variables.
QComboBox* FirstVariablePopup(const ChildWindow& window)
{
    for (QComboBox* popup : window.findChildren<QComboBox*>())
        if (OffersVariables(*popup)) return popup;
    return nullptr;
}

class PopupsFollowTest : public AppHarness {
protected:
    void Choose(const char* item)
    {
        app.RefreshMenus();
        app.Dispatch(QString::fromLatin1(item));
    }
    void DeleteColumn(DataWindow& data, int c)
    {
        data.DataBox()->clearSelection();
        DataWindow::Access{data}.Select(0, c, 0, c);
        Choose("EditDeleteColumns");
    }
    void InsertColumn(DataWindow& data, int c)
    {
        data.DataBox()->clearSelection();
        DataWindow::Access{data}.Select(0, c, 0, c);
        Choose("EditInsertColumn");
    }
};

// Every window kind the menus open, left open behind while the data change, offers after
// each change and after its Undo what the same window opened afresh offers.
TEST_F(PopupsFollowTest, EveryOpenWindowOffersWhatAFreshOneOffers)
{
    DataWindow* data = PasteTable(kFollowTable);
    ASSERT_NE(data, nullptr);
    struct Open {
        const char* command;
        QPointer<ChildWindow> window;
    };
    std::vector<Open> open;
    for (const CommandTable::Entry& entry : CommandTable::Entries())
        if (std::holds_alternative<CommandTable::OpensChild>(entry.does)) {
            app.ChangeFrontDataWindow(data);
            if (auto* window = OpenThrough<ChildWindow>(entry.name); window && FirstVariablePopup(*window))
                open.push_back({entry.name, window});
        }
    ASSERT_GE(open.size(), 10u);

    DataWindow::Access d{*data};
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        // Its Undo turns it back: the types change both ways.
        {"n's type turned", [&] {
             const int n = data->Model().VariableID(QStringLiteral("n"));
             ASSERT_TRUE(d.TreatColumnAs(n, true) || d.TreatColumnAs(n, false))
                 << n << ' ' << data->Model().CategoricalOfColumn(n) << ' ' << data->Model().NumericOfColumn(n);
         }},
        {"g's levels ordered", [&] { data->ReorderLevels(data->Model().CategoricalOfColumn(4), {0, 3, 1, 2}, {{}, "a", "b", "c"}); }},
        {"a typed cell adds a level to h", [&] { ASSERT_TRUE(d.Edit(0, 4, QStringLiteral("s"))); }},
        {"x deleted", [&] { DeleteColumn(*data, 1); }},
        {"a column inserted before y", [&] { InsertColumn(*data, 0); }},
    };
    int compared = 0;
    const auto compare = [&](const std::string& after) {
        for (const Open& o : open) {
            ASSERT_TRUE(o.window) << o.command;
            app.ChangeFrontDataWindow(data);
            // A window that needs more than the data hold now (three numbers) opens no more.
            auto* fresh = OpenThrough<ChildWindow>(o.command);
            if (!fresh) continue;
            EXPECT_EQ(OfferedText(Offered(*o.window)), OfferedText(Offered(*fresh))) << o.command << " after " << after;
            fresh->CloseWindow();
            ++compared;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (const auto& c : changes) {
        c.change();
        compare(c.what);
        Choose("EditUndo");
        compare(std::string("the Undo of ") + c.what);
    }
    EXPECT_GE(compared, static_cast<int>(open.size()) * 2 * static_cast<int>(std::size(changes)) - 4);
}

// A window whose variable's column is deleted says so where its result stands and in its
// Copy, offers the other variables with its own marked, and shows its result again on Undo,
// all without being brought to the front.
TEST_F(PopupsFollowTest, AWindowWhoseVariableWentSaysSoAndTakesItBackOnUndo)
{
    OpenFile(QStringLiteral("mtcars.csv"), TestFiles::Bytes(QStringLiteral(TAVRIN_APP_FIXTURES "/mtcars.csv")));
    DataWindow* data = Front();
    ASSERT_NE(data, nullptr);
    const int hp = 5; // from 1: row.names, mpg, cyl, disp, hp
    ASSERT_EQ(data->Model().Variable()[hp], "hp");
    for (const char* command : {"SummariseStatistics", "AnalyseRegression", "AnalyseContinuous", "VisualiseScatterplot"}) {
        app.ChangeFrontDataWindow(data);
        auto* window = OpenThrough<ChildWindow>(command);
        ASSERT_NE(window, nullptr) << command;
        QComboBox* popup = FirstVariablePopup(*window);
        ASSERT_NE(popup, nullptr) << command;
        popup->setCurrentIndex(popup->findText(QStringLiteral("hp")));
        ASSERT_EQ(popup->currentText(), "hp") << command;
        const std::vector<QByteArray> shown = Sweep::Copies(*window);
        const int offered = popup->count();

        DeleteColumn(*data, hp - 1);
        const QString gone = QStringLiteral("hp is not in the data now.");
        EXPECT_EQ(popup->currentText(), "hp") << command;
        EXPECT_TRUE(PopupGone(popup)) << command;
        EXPECT_EQ(popup->count(), offered) << command; // the others, and hp marked as gone
        EXPECT_EQ(popup->findText(QStringLiteral("hp")), popup->count() - 1) << command;
        EXPECT_EQ(CopiedNotice(*window), gone) << command;
        bool said = window->CurrentPlot() != nullptr;
        for (const ReportBox* box : window->findChildren<ReportBox*>())
            said = said || (box->rowCount() >= 1 && box->CellText(0, 0) == gone);
        for (const QLabel* label : window->findChildren<QLabel*>()) said = said || label->text() == gone;
        EXPECT_TRUE(said) << command;

        Choose("EditUndo");
        EXPECT_FALSE(PopupGone(popup)) << command;
        EXPECT_EQ(popup->currentText(), "hp") << command;
        EXPECT_EQ(Sweep::Copies(*window), shown) << command;
        window->CloseWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// On tables as R writes them (write.csv: the row names first, under an empty heading, which
// the opening names "row.names"), no window opens on the row names, whether they are texts
// (mtcars) or numbers (airquality); they stay offered.
TEST_F(PopupsFollowTest, RowNamesAreOfferedButNeverChosenFirst)
{
    const struct {
        const char* name;
        QByteArray file;
    } tables[] = {
        {"mtcars.csv", TestFiles::Bytes(QStringLiteral(TAVRIN_APP_FIXTURES "/mtcars.csv"))},
        {"airquality.csv", "\"\",\"Ozone\",\"Solar.R\",\"Wind\",\"Temp\",\"Month\",\"Day\"\n"
                           "\"1\",41,190,7.4,67,5,1\n\"2\",36,118,8,72,5,2\n\"3\",12,149,12.6,74,5,3\n"
                           "\"4\",18,313,11.5,62,5,4\n\"5\",NA,NA,14.3,56,5,5\n\"6\",28,NA,14.9,66,5,6\n"
                           "\"7\",23,299,8.6,65,6,7\n\"8\",19,99,13.8,59,6,8\n"},
    };
    for (const auto& table : tables) {
        OpenFile(QString::fromLatin1(table.name), table.file);
        DataWindow* data = Front();
        ASSERT_NE(data, nullptr) << table.name;
        ASSERT_EQ(data->Model().Variable()[1], "row.names") << table.name;
        // Compare Groups and Two-Way ANOVA open only where a categorical variable is.
        for (const char* command : {"SummariseStatistics", "AnalyseRegression", "AnalyseContinuous", "VisualiseScatterplot",
                                    "AnalyseCompareGroups", "AnalyseTwoWayANOVA"}) {
            app.ChangeFrontDataWindow(data);
            auto* window = OpenThrough<ChildWindow>(command);
            if (!window && (std::string(command) == "AnalyseCompareGroups" || std::string(command) == "AnalyseTwoWayANOVA")) continue;
            ASSERT_NE(window, nullptr) << command;
            for (const QComboBox* popup : window->findChildren<QComboBox*>())
                if (OffersVariables(*popup)) EXPECT_NE(popup->currentText(), "row.names") << table.name << ", " << command;
            if (std::string(command) == "SummariseStatistics") {
                EXPECT_NE(FirstVariablePopup(*window)->findText(QStringLiteral("row.names")), -1) << table.name;
            }
            window->CloseWindow();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        data->CloseWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

// Nothing a user made is lost without a question: every command that changes what Save
// would write marks its data window modified, and closing then asks; data made in the
// program (a sample, a paste) asks as an edited window does; quitting asks about every
// such window before it closes any, and a Cancel keeps them all.
#include "common/ReportCellAt.h"
#include "EditHarness.h"
#include "CalculateWindowAccess.h"
#include "OrderWindowAccess.h"
#include "ResidualsWindowAccess.h"
#include "TransformWindowAccess.h"
#include "TypeWindowAccess.h"
#include "analyses/ContinuousWindow.h"
#include "analyses/PCAWindow.h"
#include "analyses/PCAWindowAccess.h"
#include "analyses/StatsWindow.h"
#include "edit/CalculateWindow.h"
#include "edit/OrderWindow.h"
#include "edit/ResidualsWindow.h"
#include "edit/SampleWindow.h"
#include "edit/SplitWindow.h"
#include "edit/TransformWindow.h"
#include "edit/TypeWindow.h"

#include <QFile>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

using namespace EditTest;

namespace {

// Thirty rows: two measurements, a code of four values and a group of three texts.
QByteArray ThirtyRows()
{
    QByteArray text = "Height\tWeight\tCode\tGroup\n";
    for (int i = 0; i < 30; ++i)
        text += QByteArray::number(150 + i) + '\t' + QByteArray::number(50 + (i * 7) % 23) + '\t' +
                QByteArray::number(1 + i % 4) + '\t' + (i % 3 == 0 ? "a" : i % 3 == 1 ? "b" : "c") + '\n';
    return text;
}

class UnsavedWork : public SheetTest {
protected:
    // Opens the file afresh: a window that holds nothing unsaved.
    void OpenData()
    {
        OpenFile(QStringLiteral("data.txt"), ThirtyRows());
        data = Front();
        ASSERT_NE(data, nullptr);
        ASSERT_FALSE(data->HasUnsavedEdits());
    }
    // Presses the sheet's action button, as the user does.
    template <class Sheet>
    void Act(const char* item, const std::function<void(Sheet&)>& choose)
    {
        Sheet* sheet = OpenSheet<Sheet>(item);
        ASSERT_NE(sheet, nullptr) << item;
        choose(*sheet);
        Buttons(*sheet).ActionButton()->click();
        Settle();
    }
    QMdiSubWindow* FrameOf(QWidget* window) const { return qobject_cast<QMdiSubWindow*>(window->parentWidget()); }
    void Close(QWidget* window, Platform::SaveAnswer answer)
    {
        messages.Questions.clear();
        messages.Answer = answer;
        FrameOf(window)->close();
        Settle();
    }
};

TEST_F(UnsavedWork, EveryDerivedDataCommandMarksTheWindowAndClosingAsks)
{
    struct Command {
        const char* name;
        std::function<void()> run;
    };
    const std::vector<Command> commands = {
        {"Transform Log10",
         [&] {
             Act<TransformWindow>("EditTransform", [](TransformWindow& sheet) {
                 Choose(TransformWindow::Access{sheet}.XMenu(), QStringLiteral("Height"));
                 Choose(TransformWindow::Access{sheet}.TMenu(), QStringLiteral("Log10"));
             });
         }},
        {"Combine",
         [&] {
             Act<CalculateWindow>("EditDifference", [](CalculateWindow& sheet) {
                 Choose(CalculateWindow::Access{sheet}.CombineMenu(), QStringLiteral("X+Y"));
             });
         }},
        {"Split", [&] { Act<SplitWindow>("EditSplit", [](SplitWindow&) {}); }},
        {"Types",
         [&] {
             Act<TypeWindow>("EditTypes", [](TypeWindow& sheet) {
                 TypeWindow::Access types{sheet};
                 ASSERT_GE(types.VariablesBox()->count(), 1);
                 types.VariablesBox()->item(0)->setCheckState(Qt::Checked);
             });
         }},
        {"Order",
         [&] {
             Act<OrderWindow>("EditOrder", [](OrderWindow& sheet) {
                 OrderWindow::Access order{sheet};
                 Choose(order.VariableMenu(), QStringLiteral("Group"));
                 ASSERT_TRUE(order.LastToTop());
             });
         }},
        {"Residuals",
         [&] {
             auto* continuous = OpenThrough<ContinuousWindow>("AnalyseContinuous");
             ASSERT_NE(continuous, nullptr);
             app.Dispatch(QStringLiteral("EditResiduals"));
             const QList<ResidualsWindow*> dialogs = frame.findChildren<ResidualsWindow*>();
             ASSERT_EQ(dialogs.size(), 1);
             ResidualsWindow::Access{*dialogs.front()}.CreateButton()->click();
             Settle();
         }},
        {"Principal Components Store",
         [&] {
             auto* pca = OpenThrough<PCAWindow>("SummarisePCA");
             ASSERT_NE(pca, nullptr);
             // Two variables ticked give scores to store; a Store with none writes nothing.
             for (int row : {3, 4}) ReportCellAt(PCAWindow::Access{*pca}.PCABox(), row, 0).setCheckState(Qt::Checked);
             QCoreApplication::processEvents();
             ASSERT_TRUE(PCAWindow::Access{*pca}.Last());
             PCAWindow::Access{*pca}.PushButton1()->click();
             Settle();
         }},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        OpenData();
        const int columns = Columns();
        command.run();
        QPointer<DataWindow> window = data;
        EXPECT_TRUE(window->HasUnsavedEdits());
        EXPECT_TRUE(FrameOf(window)->isWindowModified());
        // With the data window in front (an analysis window may be), Save is offered.
        frame.Area()->setActiveSubWindow(FrameOf(window));
        EXPECT_TRUE(Enabled("FileSave"));
        // Cancel keeps the window with what the command made; Don't Save lets it go.
        app.ChangeFrontDataWindow(window);
        Close(window, Platform::SaveAnswer::Cancel);
        EXPECT_EQ(messages.Questions, std::vector<std::string>{"Save changes to data.txt?"});
        ASSERT_FALSE(window.isNull());
        EXPECT_GE(window->Model().Sheet()->ColumnCount(), columns);
        EXPECT_TRUE(window->HasUnsavedEdits());
        Close(window, Platform::SaveAnswer::DontSave);
        EXPECT_TRUE(window.isNull());
        frame.Area()->closeAllSubWindows();
        Settle();
    }
}

// The residuals column the program writes under the heading it proposes stays out of the
// saved file, as it always has (the fit makes it again); a name the user chose is saved.
TEST_F(UnsavedWork, TheProgramsResidualsColumnStaysOutOfTheFile)
{
    const QString path = OpenFile(QStringLiteral("fit.txt"), ThirtyRows());
    data = Front();
    ASSERT_NE(data, nullptr);
    auto* continuous = OpenThrough<ContinuousWindow>("AnalyseContinuous");
    ASSERT_NE(continuous, nullptr);
    for (const char* name : {"Residuals", "Mine"}) {
        app.Dispatch(QStringLiteral("EditResiduals"));
        const QList<ResidualsWindow*> dialogs = frame.findChildren<ResidualsWindow*>();
        ASSERT_EQ(dialogs.size(), 1);
        ResidualsWindow::Access{*dialogs.front()}.NameField()->setText(QString::fromLatin1(name));
        ResidualsWindow::Access{*dialogs.front()}.CreateButton()->click();
        Settle();
    }
    ASSERT_EQ(Columns(), 6);
    frame.Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(data->parentWidget()));
    app.Dispatch(QStringLiteral("FileSave"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readLine(), QByteArray("Height,Weight,Code,Group,Mine\n"));
    EXPECT_FALSE(data->HasUnsavedEdits());
}

TEST_F(UnsavedWork, CancelAtAnyQuestionOfQuitKeepsEveryWindow)
{
    OpenData();
    DataWindow* first = data;
    OpenThrough<StatsWindow>("SummariseStatistics");
    OpenFile(QStringLiteral("second.txt"), ThirtyRows());
    DataWindow* second = Front();
    ASSERT_NE(second, first);
    OpenThrough<StatsWindow>("SummariseStatistics");
    data = first;
    app.ChangeFrontDataWindow(first);
    Act<TransformWindow>("EditTransform", [](TransformWindow&) {});
    data = second;
    app.ChangeFrontDataWindow(second);
    Act<TransformWindow>("EditTransform", [](TransformWindow&) {});
    ASSERT_EQ(Documents(), 4);

    // Don't Save for the first, Cancel at the second: nothing has closed, and the first is
    // asked again at the next Quit.
    struct Answering final : Platform::MessageBox {
        void Show(const std::string&) override {}
        Platform::SaveAnswer AskToSave(const std::string& question) override
        {
            Questions.push_back(question);
            return Questions.size() == 1 ? Platform::SaveAnswer::DontSave : Platform::SaveAnswer::Cancel;
        }
        std::vector<std::string> Questions;
    } answering;
    {
        Platform::ScopedInstall<Platform::MessageBox> install(&answering);
        app.Dispatch(QStringLiteral("FileQuit"));
        Settle();
    }
    EXPECT_EQ(answering.Questions,
              (std::vector<std::string>{"Save changes to second.txt?", "Save changes to data.txt?"}));
    EXPECT_EQ(Documents(), 4);
    for (DataWindow* window : {first, second}) {
        EXPECT_TRUE(window->HasUnsavedEdits());
        EXPECT_EQ(UBound(window->Children()), 1);
        EXPECT_NE(window->Children()[1].data(), nullptr);
    }
    EXPECT_TRUE(frame.isVisible());

    // Asked again, both answered: every window goes.
    messages.Questions.clear();
    messages.Answer = Platform::SaveAnswer::DontSave;
    EXPECT_TRUE(frame.close());
    Settle();
    EXPECT_EQ(messages.Questions.size(), 2u);
    EXPECT_EQ(Documents(), 0);
}

TEST_F(UnsavedWork, DataMadeInTheProgramAsksOnQuit)
{
    OpenData();
    Act<SampleWindow>("EditSample", [](SampleWindow&) {});
    DataWindow* sample = Front();
    ASSERT_NE(sample, data);
    EXPECT_TRUE(sample->HasUnsavedEdits());
    EXPECT_FALSE(data->HasUnsavedEdits());
    // Pasted data too.
    DataWindow* pasted = PasteTable(QStringLiteral("X\n1\n2\n"));
    EXPECT_TRUE(pasted->HasUnsavedEdits());
    // An empty paste holds nothing to lose.
    EXPECT_FALSE(PasteTable(QStringLiteral("X\n"))->HasUnsavedEdits());

    messages.Questions.clear();
    messages.Answer = Platform::SaveAnswer::Cancel;
    EXPECT_FALSE(frame.close());
    ASSERT_EQ(messages.Questions.size(), 1u);
    EXPECT_EQ(messages.Questions.front().rfind("Save changes to ", 0), 0u);
    EXPECT_EQ(Documents(), 4);
}

} // namespace

// File > Save Session and the opening of a session file: every document (its cells, an
// unsaved edit among them, its types, level order, slice and colouring) and every window
// (its kind, choices, place and size) written into one file and brought back as they were,
// each window showing what it showed, whatever window is in front and with no data at all; a damaged, truncated or newer file refused with its
// reason and nothing opened; what cannot be taken (a kind this program lacks, a variable
// gone) left out and named once.
#include "AppHarness.h"
#include "WindowCopies.h"
#include "analyses/MultipleRegressionWindowAccess.h"
#include "analyses/ModelTermList.h"
#include "common/ReportCellAt.h"
#include "app/CommandTable.h"
#include "common/DataWindowAccess.h"
#include "common/ZipBytes.h"
#include "data/CutWindow.h"
#include "data/DataText.h"
#include "data/LabelWindow.h"
#include "document/DocumentState.h"
#include "model/FileTable.h"
#include "model/SheetModel.h"
#include "platform/qt/FileWriter.h"
#include "platform/qt/FileDialogs.h"
#include "session/SessionArchive.h"

#include <QComboBox>
#include <QFileInfo>
#include <QJsonObject>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSlider>

#include <algorithm>
#include <map>
#include <variant>

namespace {

using Arrays::At;
using Sweep::Settle;

// A window kind of the tests' own that states its choices: a variable by its heading and a
// typed text; counts its derivations.
class ChoicesProbe final : public ChildWindow {
public:
    explicit ChoicesProbe(DataSource& data)
        : ChildWindow(data, QStringLiteral("Probe"), QSize(260, 120), QSize(200, 100), Activation::Follows)
    {
        popup_ = MakePopup();
        Place(popup_, QRect(10, 10, 200, 24), Left | Top);
    }
    QJsonObject Choices() const override
    {
        return {{QStringLiteral("variable"), popup_->currentText()}, {QStringLiteral("typed"), typed_}};
    }
    QStringList TakeChoices(const QJsonObject& choices) override
    {
        typed_ = choices.value(QLatin1String("typed")).toString();
        const QString variable = choices.value(QLatin1String("variable")).toString();
        const int index = popup_->findText(variable);
        // As every window does, it names itself in what it could not take.
        if (index < 0) return {QStringLiteral("Probe: the variable \"%1\" is no longer in the data.").arg(variable)};
        popup_->setCurrentIndex(index);
        return {};
    }
    QComboBox* popup_ = nullptr;
    QString typed_;
    int Derivations = 0;

protected:
    void FillPopups() override
    {
        for (int c = 1; c <= UBound(DataSet->Model().Variable()); ++c) popup_->addItem(DataSet->Model().Variable()[At(c)]);
    }
    void Refresh() override
    {
        if (AllowPlot) ++Derivations;
    }
};

const char* const lesson = "group,dose,x,y,label\n"
                           "a,1,2.5,3.1,\"NA\"\n"
                           "b,2,3.5,NA,p\n"
                           "c,1,4.25,5.5,q\n"
                           "a,2,5,6.75,r\n"
                           "b,1,6.5,7,s\n"
                           "c,2,7.25,8.5,t\n"
                           "a,1,8,9.25,u\n"
                           "b,2,9.5,10,v\n"
                           "c,1,10.75,12.5,w\n"
                           "a,2,11,13,x\n";

class SessionFileTest : public AppHarness {
protected:
    SessionFileTest()
    {
        app.SessionKinds = [](const QString& kind) -> std::optional<CommandTable::Effect> {
            if (kind != u"TestProbe") return std::nullopt;
            return CommandTable::OpensChild{[](DataWindow& data) -> ChildWindow* { return new ChoicesProbe(data); }};
        };
    }
    static QString KindOf(const QWidget* window) { return window->property("sessionKind").toString(); }
    // The windows of a kind kept by a session, back to front.
    std::vector<QWidget*> KeptWindows()
    {
        std::vector<QWidget*> kept;
        QList<QWidget*> windows = frame.DocumentsFrontToBack();
        for (auto window = windows.rbegin(); window != windows.rend(); ++window)
            if (!KindOf(*window).isEmpty()) kept.push_back(*window);
        return kept;
    }
    QString SaveSession(const QString& name)
    {
        Platform::RecordingFileDialogs dialogs;
        dialogs.Answer = folder.filePath(name);
        app.RefreshMenus();
        app.Dispatch(QStringLiteral("FileSaveSession"));
        return dialogs.Answer;
    }
    void CloseEverything()
    {
        messages.Answer = Platform::SaveAnswer::DontSave;
        frame.Area()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(Documents(), 0);
    }
    // Everything closed and the session opened again, which says nothing; its front data
    // window, null for none.
    DataWindow* Reopen(const QString& session)
    {
        CloseEverything();
        app.ImportFromFolderItem(session);
        Settle();
        EXPECT_TRUE(messages.Sentences.empty()) << messages.Sentences.front();
        return Front();
    }
    ChoicesProbe* OpenProbe()
    {
        QStringList missed;
        ChildWindow* probe = app.OpenChildWindow(
            [](DataWindow& data) -> ChildWindow* { return new ChoicesProbe(data); }, QJsonObject(), missed);
        if (probe) App::KeepKind(*probe, QStringLiteral("TestProbe"));
        return static_cast<ChoicesProbe*>(probe);
    }
    static QString Cells(const DataWindow& data)
    {
        QString cells;
        const SheetModel& sheet = data.Doc().Sheet();
        for (int c = 0; c < sheet.ColumnCount(); ++c) cells += sheet.Heading(c) + u'|';
        for (int r = 0; r < sheet.RowCount(); ++r)
            for (int c = 0; c < sheet.ColumnCount(); ++c) cells += sheet.Cell(r, c) + u'|';
        return cells;
    }
    // A session file of the manifest given and the lesson's table.
    QString WriteSession(const char* name, const QByteArray& manifest, const QByteArray& table = lesson)
    {
        return WriteFile(QString::fromLatin1(name), ZipBytes::Archive({{"manifest.json", manifest}, {"data1.csv", table}}));
    }
    static Session::Manifest LessonManifest()
    {
        Session::Document document;
        document.Table = QStringLiteral("data1.csv");
        document.Title = QStringLiteral("lesson.csv");
        document.State.Columns.resize(5);
        document.State.Columns[0].Categorical = true;
        document.State.Columns[4].Categorical = true;
        document.Place = QRect(0, 0, 300, 300);
        Session::Manifest manifest;
        manifest.Documents.push_back(document);
        return manifest;
    }
};

// What a window shows and states, to compare before and after.
struct Shown {
    std::vector<QByteArray> Copies;
    QJsonObject Choices;
    QSize Size;
};

TEST_F(SessionFileTest, EveryWindowAndTheDataComeBackAsTheyWere)
{
    OpenFile(QStringLiteral("lesson.csv"), lesson);
    DataWindow* data = Front();
    ASSERT_NE(data, nullptr);
    // The document's own choices: dose made categorical, group's levels ordered c, a, b,
    // a slice keeping a and c, colouring by dose, and x's second cell typed and not saved.
    const DataModel& model = data->Model();
    ASSERT_TRUE(data->TreatColumnAs(2, true));
    data->TypesChanged();
    const int group = model.CategoricalOfColumn(1);
    const std::vector<QString> chosen{QString(), QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")};
    std::vector<int> newLevel(4, 0);
    for (int k = 1; k <= 3; ++k)
        newLevel[At(k)] = static_cast<int>(std::find(chosen.begin(), chosen.end(), model.Group()[At(group)].Name[At(k)]) - chosen.begin());
    data->ReorderLevels(group, newLevel, chosen);
    app.RefreshMenus();
    app.Dispatch(QStringLiteral("EditSlice"));
    ASSERT_EQ(UBound(data->Slices()), 1);
    data->SetSlice({data->Slices()[1]->Id(), 1, false, {QStringLiteral("a"), QStringLiteral("c")}});
    data->ColourBy(2);
    DataWindow::Access{*data}.Edit(1, 2, QStringLiteral("3.75"));
    Settle();
    ASSERT_TRUE(data->HasUnsavedEdits());

    const char* kinds[] = {"SummariseStatistics", "AnalyseRegression", "AnalyseCompareGroups", "VisualiseBarChart"};
    for (const char* kind : kinds) {
        app.ChangeFrontDataWindow(data);
        app.RefreshMenus();
        app.Dispatch(QString::fromLatin1(kind));
    }
    ChoicesProbe* probe = OpenProbe();
    ASSERT_NE(probe, nullptr);
    probe->popup_->setCurrentIndex(3);
    probe->typed_ = QStringLiteral("typed, as typed");
    app.Dispatch(QStringLiteral("LearnPower"));
    Settle();
    // One window moved and sized by the user.
    auto* moved = qobject_cast<QMdiSubWindow*>(probe->parentWidget());
    ASSERT_NE(moved, nullptr);
    moved->setGeometry(37, 41, 300, 200);

    std::map<QString, Shown> before;
    std::vector<QString> order;
    for (QWidget* window : KeptWindows()) {
        Shown shown;
        shown.Choices = dynamic_cast<DocumentWindow*>(window)->Choices();
        shown.Size = window->parentWidget()->size();
        order.push_back(KindOf(window));
        before[KindOf(window)] = shown;
    }
    ASSERT_EQ(order.size(), 6u);
    const QRect movedPlace = moved->geometry();
    const QString cells = Cells(*data);
    const DocumentState state = StateOf(data->Doc());
    const QString file = data->Document();
    const QString session = SaveSession(QStringLiteral("lesson.tavrin"));
    ASSERT_TRUE(messages.Sentences.empty()) << messages.Sentences.front();
    // The copies are taken once the session is saved: they resize each window.
    for (QWidget* window : KeptWindows())
        if (auto* child = qobject_cast<ChildWindow*>(window)) before[KindOf(window)].Copies = Sweep::Copies(*child);

    DataWindow* reopened = Reopen(session);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(Cells(*reopened), cells);
    EXPECT_EQ(reopened->DataBox()->model()->data(reopened->DataBox()->model()->index(1, 2)).toString(), QStringLiteral("3.75"));
    EXPECT_TRUE(StateOf(reopened->Doc()) == state);
    EXPECT_EQ(reopened->Document(), file);
    EXPECT_EQ(reopened->windowTitle(), QStringLiteral("lesson.csv"));
    // The typed cell is in no file; nothing is there to undo.
    EXPECT_TRUE(reopened->HasUnsavedEdits());
    EXPECT_FALSE(Enabled("EditUndo"));
    EXPECT_EQ(UBound(reopened->Slices()), 1);
    const DataModel& levels = reopened->Model();
    // The levels inside the slice, in the order chosen.
    ASSERT_EQ(levels.Groups()[At(group)], 2);
    EXPECT_EQ(levels.Group()[At(group)].Name[At(1)], QStringLiteral("c"));
    EXPECT_EQ(levels.Group()[At(group)].Name[At(2)], QStringLiteral("a"));
    EXPECT_TRUE(reopened->ColourLabels());

    std::vector<QString> reopenedOrder;
    for (QWidget* window : KeptWindows()) {
        const QString kind = KindOf(window);
        reopenedOrder.push_back(kind);
        ASSERT_TRUE(before.count(kind)) << kind.toStdString();
        EXPECT_EQ(dynamic_cast<DocumentWindow*>(window)->Choices(), before[kind].Choices) << kind.toStdString();
        EXPECT_EQ(window->parentWidget()->size(), before[kind].Size) << kind.toStdString();
        if (kind == u"TestProbe") {
            EXPECT_EQ(window->parentWidget()->geometry(), movedPlace);
            EXPECT_EQ(static_cast<ChoicesProbe*>(window)->Derivations, 1);
        }
    }
    EXPECT_EQ(reopenedOrder, order);
    for (QWidget* window : KeptWindows())
        if (auto* child = qobject_cast<ChildWindow*>(window))
            EXPECT_EQ(Sweep::Copies(*child), before[KindOf(window)].Copies) << KindOf(window).toStdString();
}

// The colour legend and a slice window come back exactly where they stood (their frames, not
// their contents, so that no title bar's height creeps in) and stacked as they were, the
// slice window in front of the legend that opened after it.
TEST_F(SessionFileTest, FloatingWindowsComeBackWhereTheyStoodAndAsTheyStacked)
{
    OpenFile(QStringLiteral("lesson.csv"), lesson);
    DataWindow* data = Front();
    ASSERT_NE(data, nullptr);
    data->parentWidget()->setGeometry(40, 30, 300, 200);
    app.RefreshMenus();
    app.Dispatch(QStringLiteral("EditSlice"));
    ASSERT_EQ(UBound(data->Slices()), 1);
    data->SetSlice({data->Slices()[1]->Id(), 1, false, {QStringLiteral("a"), QStringLiteral("c")}});
    data->ColourBy(1);
    Settle();
    QPointer<CutWindow> slice = data->Slices()[1].data();
    QPointer<LabelWindow> legend = data->ColourLabels().data();
    ASSERT_TRUE(slice && legend);
    const QRect screen = frame.screen()->availableGeometry();
    slice->move(screen.topLeft() + QPoint(330, 140));
    legend->move(screen.topLeft() + QPoint(350, 170));
    slice->raise();
    Settle();
    ASSERT_GT(slice->Stacked(), legend->Stacked());
    const QPoint slicePlace = slice->frameGeometry().topLeft();
    const QPoint legendPlace = legend->frameGeometry().topLeft();
    const QString session = SaveSession(QStringLiteral("floating.tavrin"));

    DataWindow* reopened = Reopen(session);
    ASSERT_NE(reopened, nullptr);
    ASSERT_EQ(UBound(reopened->Slices()), 1);
    slice = reopened->Slices()[1].data();
    legend = reopened->ColourLabels().data();
    ASSERT_TRUE(slice && legend);
    EXPECT_EQ(slice->frameGeometry().topLeft(), slicePlace);
    EXPECT_EQ(legend->frameGeometry().topLeft(), legendPlace);
    EXPECT_GT(slice->Stacked(), legend->Stacked());
}

// A floating window kept beyond the screen's edge (the screen since made smaller, a file
// written elsewhere) comes back wholly inside the screen; a session of no floating windows
// (written before they were kept) still opens, and opens them beside their data.
TEST_F(SessionFileTest, AFloatingWindowKeptOffTheScreenComesBackInsideIt)
{
    Session::Manifest manifest = LessonManifest();
    manifest.Documents[0].State.Colour = 1;
    manifest.Documents[0].State.Slice.push_back({1, 1, false, {QStringLiteral("a")}});
    const QRect screen = frame.screen()->availableGeometry();
    for (const bool kept : {true, false}) {
        manifest.Floating.clear();
        if (kept) {
            manifest.Floating.push_back({0, true, 0, QRect(screen.left() - 96, screen.top() + 40, 110, 120)});
            manifest.Floating.push_back({0, false, 1, QRect(screen.right() + 400, screen.bottom() - 10, 150, 250)});
        }
        messages.Sentences.clear();
        app.ImportFromFolderItem(WriteSession("outside.tavrin", Session::WriteManifest(manifest)));
        Settle();
        ASSERT_TRUE(messages.Sentences.empty()) << kept << messages.Sentences.front();
        DataWindow* data = Front();
        ASSERT_NE(data, nullptr);
        ASSERT_EQ(UBound(data->Slices()), 1);
        const std::vector<QWidget*> floating{data->ColourLabels().data(), data->Slices()[1].data()};
        for (const QWidget* window : floating) {
            ASSERT_NE(window, nullptr) << kept;
            EXPECT_TRUE(screen.contains(window->frameGeometry())) << kept << " " << window->windowTitle().toStdString();
        }
        // Kept, the slice window stands in front, as the session lists it last.
        if (kept) EXPECT_GT(data->Slices()[1]->Stacked(), data->ColourLabels()->Stacked());
        CloseEverything();
    }
}

// Prediction values typed into Multiple Regression come back as typed, not as numbers
// written again ("150", not "150.0"; "3.5", not "3.500"), and stay so through a refit.
TEST_F(SessionFileTest, APredictionValueComesBackAsTyped)
{
    OpenFile(QStringLiteral("lesson.csv"), lesson);
    ASSERT_NE(Front(), nullptr);
    app.Dispatch(QStringLiteral("AnalyseMultipleRegression"));
    Settle();
    auto* window = frame.findChild<MultipleRegressionWindow*>();
    ASSERT_NE(window, nullptr);
    MultipleRegressionWindow::Access w{*window};
    // The constant and the first two variables' rows in the model.
    std::vector<int> ticked;
    for (int r = 0; r < w.Terms().Count() && ticked.size() < 3; ++r)
        if (w.Terms().Row(r).Kind == TermKind::Constant || w.Terms().Row(r).Kind == TermKind::Variable) ticked.push_back(r);
    ASSERT_EQ(ticked.size(), 3u);
    for (const int r : ticked) ReportCellAt(w.ModelBox(), r, 0).setCheckState(Qt::Checked);
    Settle();
    ASSERT_EQ(w.XBox()->rowCount(), 3);
    const QString typed[] = {QStringLiteral("150"), QStringLiteral("3.5")};
    for (int k = 0; k < 2; ++k) ReportCellAt(w.XBox(), k + 1, 2).setText(typed[k]);
    Settle();
    const auto shown = [](MultipleRegressionWindow& regression) {
        MultipleRegressionWindow::Access a{regression};
        return std::vector<QString>{a.XBox()->CellText(1, 2), a.XBox()->CellText(2, 2)};
    };
    const std::vector<QString> expected{typed[0], typed[1]};
    EXPECT_EQ(shown(*window), expected);
    const QString session = SaveSession(QStringLiteral("typed.tavrin"));

    Reopen(session);
    window = frame.findChild<MultipleRegressionWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(shown(*window), expected);
}

TEST_F(SessionFileTest, ASavedSessionReadsBackItsOwnManifest)
{
    OpenFile(QStringLiteral("lesson.csv"), lesson);
    DataWindow* data = Front();
    ASSERT_NE(data, nullptr);
    ASSERT_NE(OpenProbe(), nullptr);
    const QString session = SaveSession(QStringLiteral("plain.tavrin"));
    const Session::Reading reading = Session::Read(QFile::encodeName(session));
    ASSERT_TRUE(reading.Failure.isEmpty()) << reading.Failure.toStdString();
    ASSERT_EQ(reading.Manifest.Documents.size(), 1u);
    ASSERT_EQ(reading.Manifest.Windows.size(), 1u);
    EXPECT_EQ(reading.Manifest.Documents[0].Table, QStringLiteral("data1.csv"));
    EXPECT_FALSE(reading.Manifest.Documents[0].Unsaved);
    EXPECT_EQ(reading.Manifest.Windows[0].Kind, QStringLiteral("TestProbe"));
    EXPECT_EQ(reading.Manifest.Windows[0].Document, 0);
    // Saved and unchanged since: the data window reopens as its file's, unmarked.
    CloseEverything();
    app.ImportFromFolderItem(session);
    ASSERT_NE(Front(), nullptr);
    EXPECT_FALSE(Front()->HasUnsavedEdits());
    // The file changed behind the session: its data are the session's, nowhere on disk.
    CloseEverything();
    WriteFile(QStringLiteral("lesson.csv"), "other\n1\n");
    app.ImportFromFolderItem(session);
    ASSERT_NE(Front(), nullptr);
    EXPECT_EQ(Front()->Model().Observations(), 10);
    EXPECT_TRUE(Front()->HasUnsavedEdits());
}

// The counts named with Edit > Counts come back with the session, in force; a manifest of
// before counts were kept names none.
TEST_F(SessionFileTest, TheCountsComeBack)
{
    OpenFile(QStringLiteral("lesson.csv"), lesson);
    ASSERT_NE(Front(), nullptr);
    ASSERT_EQ(Front()->ChooseCounts(2), QString()); // dose
    const QString session = SaveSession(QStringLiteral("counted.tavrin"));
    const Session::Reading reading = Session::Read(QFile::encodeName(session));
    ASSERT_TRUE(reading.Failure.isEmpty()) << reading.Failure.toStdString();
    EXPECT_EQ(reading.Manifest.Documents[0].State.Counts, 2);
    CloseEverything();
    app.ImportFromFolderItem(session);
    ASSERT_NE(Front(), nullptr);
    EXPECT_EQ(Front()->Doc().CountsColumn(), 2);
    EXPECT_TRUE(Front()->Doc().Model().Counted());
    EXPECT_EQ(Front()->Doc().CountedTotal(), 15);

    QByteArray before = Session::WriteManifest(reading.Manifest);
    ASSERT_TRUE(before.contains("\"counts\": 2"));
    before.replace("\"counts\": 2,", "");
    const Session::ManifestReading old = Session::ReadManifest(before);
    ASSERT_TRUE(old.Failure.isEmpty()) << old.Failure.toStdString();
    EXPECT_EQ(old.Manifest.Documents[0].State.Counts, 0);
}

TEST_F(SessionFileTest, WhatCannotBeTakenIsLeftOutAndNamedOnce)
{
    Session::Manifest manifest = LessonManifest();
    manifest.Windows.push_back({QStringLiteral("AnalyseTeaLeaves"), 0, {}, QRect(10, 10, 200, 200)});
    manifest.Windows.push_back({QStringLiteral("TestProbe"), 0,
                                QJsonObject{{QStringLiteral("variable"), QStringLiteral("weight")}}, QRect(20, 20, 260, 160)});
    app.ImportFromFolderItem(WriteSession("partial.tavrin", Session::WriteManifest(manifest)));
    ASSERT_EQ(messages.Sentences.size(), 1u);
    EXPECT_EQ(messages.Sentences[0],
              "Not everything in the session partial.tavrin could be opened as it was saved.\n\n"
              "A window of the kind \"AnalyseTeaLeaves\", which this version of the program does not open, was left out.\n"
              "Probe: the variable \"weight\" is no longer in the data.");
    // The data window and the probe opened all the same.
    EXPECT_EQ(Documents(), 2);
}

TEST_F(SessionFileTest, AFileThatIsNoSessionOfThisVersionIsRefusedWithItsReason)
{
    const QByteArray good = Session::WriteManifest(LessonManifest());
    QByteArray newer = good;
    newer.replace("\"version\": 1", "\"version\": 7");
    QByteArray farNewer = good;
    farNewer.replace("\"version\": 1", "\"version\": 1e300");
    QByteArray badColumn = good;
    badColumn.replace("\"numeric\"", "\"ordinal\"");
    Session::Manifest tooFew = LessonManifest();
    tooFew.Documents[0].State.Columns.resize(4);
    Session::Manifest farWindow = LessonManifest();
    farWindow.Windows.push_back({QStringLiteral("AnalyseRegression"), 3, {}, QRect(0, 0, 10, 10)});
    const QByteArray whole = ZipBytes::Archive({{"manifest.json", good}, {"data1.csv", lesson}});
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"text", "group,dose\n1,2\n", "It is not a ZIP archive, or it is cut short."},
        {"cut short", whole.left(whole.size() / 2), "It is not a ZIP archive, or it is cut short."},
        {"no manifest", ZipBytes::Archive({{"data1.csv", lesson}}), "It is not a session file: it holds no manifest.json."},
        {"no table", ZipBytes::Archive({{"manifest.json", good}}), "It has no part data1.csv."},
        {"newer", ZipBytes::Archive({{"manifest.json", newer}, {"data1.csv", lesson}}),
         "It was saved by a newer version of this program (session format 7; this version reads format 1 and older)."},
        // A number of hundreds of digits is no version to name.
        {"far newer", ZipBytes::Archive({{"manifest.json", farNewer}, {"data1.csv", lesson}}),
         "It was saved by a newer version of this program (a later session format; this version reads format 1 and older)."},
        {"damaged manifest", ZipBytes::Archive({{"manifest.json", good.left(40)}, {"data1.csv", lesson}}),
         "Its manifest.json is damaged (unterminated object at byte 40)."},
        {"another JSON", ZipBytes::Archive({{"manifest.json", "[1, 2]"}, {"data1.csv", lesson}}),
         "Its manifest.json does not describe a session."},
        {"an unknown type", ZipBytes::Archive({{"manifest.json", badColumn}, {"data1.csv", lesson}}),
         "Its manifest.json is not what a session file holds: document 1's column 2 has the type \"ordinal\", which is "
         "neither categorical nor numeric."},
        {"a window's document out of range",
         ZipBytes::Archive({{"manifest.json", Session::WriteManifest(farWindow)}, {"data1.csv", lesson}}),
         "Its manifest.json is not what a session file holds: window 1 has no document from 0 to 0."},
        {"columns that do not match",
         ZipBytes::Archive({{"manifest.json", Session::WriteManifest(tooFew)}, {"data1.csv", lesson}}),
         "Its table data1.csv holds 5 columns where its manifest.json lists 4."},
    };
    for (const Case& c : cases) {
        messages.Sentences.clear();
        const QString path = WriteFile(QStringLiteral("s.tavrin"), c.bytes);
        app.ImportFromFolderItem(path);
        ASSERT_EQ(messages.Sentences.size(), 1u) << c.what;
        EXPECT_EQ(messages.Sentences[0], std::string("Could not read the file s.tavrin. ") + c.reason) << c.what;
        EXPECT_EQ(Documents(), 0) << c.what;
    }
    // The whole one opens.
    messages.Sentences.clear();
    app.ImportFromFolderItem(WriteFile(QStringLiteral("s.tavrin"), whole));
    EXPECT_TRUE(messages.Sentences.empty());
    EXPECT_EQ(Documents(), 1);
}

} // namespace

namespace {

// A table larger than a data file read whole (read a piece at a time, as a large file is)
// reads back from a session cell for cell as its data file reads back.
TEST(SessionArchive, ALargeTableReadsBackAsItsDataFileDoes)
{
    QByteArray text = "id,x,y\n";
    for (int r = 0; text.size() <= FileTable::LargeFileBytes + 4096; ++r)
        text += "row" + QByteArray::number(r) + ',' + (r % 97 == 0 ? QByteArray("NA") : QByteArray::number(r * 0.25)) + ",g" +
                QByteArray::number(r % 7) + '\n';
    std::optional<BuiltTable> built = BuiltTable::Build(TextImport::ReadUtf8(std::string_view(text.constData(), text.size())));
    ASSERT_TRUE(built);
    QTemporaryDir folder;
    const QString data = folder.filePath(QStringLiteral("large.csv"));
    DataText::SaveLines lines(*built->Sheet);
    ASSERT_TRUE(Platform::ReplaceFile(data, [&lines](QByteArray& block) { return lines.Next(block); }).isEmpty());
    Session::Manifest manifest;
    Session::Document document;
    document.Table = Session::TableEntry(0);
    document.State.Columns.resize(3);
    manifest.Documents.push_back(document);
    const QString session = folder.filePath(QStringLiteral("large.tavrin"));
    ASSERT_TRUE(Session::Write(session, manifest, {built->Sheet.get()}).isEmpty());

    Session::Reading reading = Session::Read(QFile::encodeName(session));
    ASSERT_TRUE(reading.Failure.isEmpty()) << reading.Failure.toStdString();
    FileTable::Reading file = FileTable::Read(QFile::encodeName(data));
    ASSERT_TRUE(file.Failure.isEmpty());
    std::optional<BuiltTable> opened = BuiltTable::Build(std::move(file.Table));
    ASSERT_TRUE(opened);
    const SheetModel& fromSession = *reading.Tables.at(0).Sheet;
    ASSERT_EQ(fromSession.RowCount(), opened->Sheet->RowCount());
    ASSERT_EQ(fromSession.ColumnCount(), 3);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(fromSession.Heading(c), opened->Sheet->Heading(c));
        for (int r = 0; r < fromSession.RowCount(); ++r)
            if (fromSession.Cell(r, c) != opened->Sheet->Cell(r, c)) {
                ADD_FAILURE() << "row " << r << " column " << c;
                return;
            }
    }
    EXPECT_EQ(reading.Tables[0].Model.Observations(), opened->Model.Observations());
}

} // namespace

// Every window kind a command opens, each with choices other than its opening ones (every
// popup of more than one item moved to its last item, as a user might), saved in a session
// and reopened: each states the same choices, and each analysis window (whose copies hold
// nothing drawn at random) shows the same copies on every page.
TEST_F(SessionFileTest, EveryWindowKindComesBackWithItsChoices)
{
    OpenFile(QStringLiteral("lesson.csv"), lesson);
    DataWindow* data = Front();
    ASSERT_NE(data, nullptr);
    for (const CommandTable::Entry& entry : CommandTable::Entries()) {
        if (!std::holds_alternative<CommandTable::OpensChild>(entry.does) &&
            !std::holds_alternative<CommandTable::OpensIndependent>(entry.does))
            continue;
        app.ChangeFrontDataWindow(data);
        app.RefreshMenus();
        if (!Enabled(entry.name)) continue;
        app.Dispatch(QString::fromLatin1(entry.name));
        Settle();
    }
    const std::vector<QWidget*> opened = KeptWindows();
    ASSERT_GE(opened.size(), 25u);
    for (QWidget* window : opened) {
        for (QComboBox* popup : window->findChildren<QComboBox*>())
            if (popup->isEnabled() && popup->isVisible() && popup->count() > 1) popup->setCurrentIndex(popup->count() - 1);
        Settle();
    }
    std::map<QString, QJsonObject> choices;
    for (QWidget* window : KeptWindows()) choices[KindOf(window)] = dynamic_cast<DocumentWindow*>(window)->Choices();
    const QString session = SaveSession(QStringLiteral("every.tavrin"));
    ASSERT_TRUE(messages.Sentences.empty()) << messages.Sentences.front();
    std::map<QString, std::vector<QByteArray>> copies;
    for (QWidget* window : KeptWindows())
        if (auto* child = qobject_cast<ChildWindow*>(window)) copies[KindOf(window)] = Sweep::Copies(*child);

    Reopen(session);
    std::size_t reopened = 0;
    for (QWidget* window : KeptWindows()) {
        const QString kind = KindOf(window);
        ++reopened;
        EXPECT_EQ(dynamic_cast<DocumentWindow*>(window)->Choices(), choices[kind]) << kind.toStdString();
        if (kind.startsWith(u"Analyse") || kind.startsWith(u"Summarise"))
            if (auto* child = qobject_cast<ChildWindow*>(window))
                EXPECT_EQ(Sweep::Copies(*child), copies[kind]) << kind.toStdString();
    }
    EXPECT_EQ(reopened, choices.size());
}

// File > Save Session needs no data window: a demonstration alone is a session, and so is
// data with an analysis window in front; each is saved and reopens its windows as they were.
TEST_F(SessionFileTest, ASessionOfADemonstrationAloneOrWithAnAnalysisInFrontIsSavedAndReopened)
{
    struct Case {
        const char* What;
        const char* Data; // the table opened first; none for a demonstration alone
        const char* Kind; // the window opened last, in front when saved
    };
    const Case cases[] = {{"a demonstration alone", nullptr, "LearnContinuousDistributions"},
                          {"an analysis in front", lesson, "SummariseStatistics"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        app.RefreshMenus();
        EXPECT_FALSE(Enabled("FileSaveSession"));
        if (c.Data) OpenFile(QStringLiteral("lesson.csv"), c.Data);
        app.RefreshMenus();
        app.Dispatch(QString::fromLatin1(c.Kind));
        Settle();
        ASSERT_NE(frame.FrontDocument(), nullptr);
        ASSERT_EQ(KindOf(frame.FrontDocument()), QString::fromLatin1(c.Kind));
        // Choices other than the window's opening ones: each popup's last item, each slider's
        // last position.
        for (QComboBox* popup : frame.FrontDocument()->findChildren<QComboBox*>())
            if (popup->isEnabled() && popup->count() > 1) popup->setCurrentIndex(popup->count() - 1);
        for (QSlider* slider : frame.FrontDocument()->findChildren<QSlider*>())
            if (slider->isEnabled()) slider->setValue(slider->maximum());
        Settle();
        app.RefreshMenus();
        EXPECT_TRUE(Enabled("FileSaveSession"));
        std::map<QString, QJsonObject> before;
        for (QWidget* window : KeptWindows()) before[KindOf(window)] = dynamic_cast<DocumentWindow*>(window)->Choices();
        ASSERT_EQ(before.size(), 1u);
        const QString session = SaveSession(QStringLiteral("front.tavrin"));
        ASSERT_TRUE(QFileInfo::exists(session));
        ASSERT_TRUE(messages.Sentences.empty()) << messages.Sentences.front();

        EXPECT_EQ(Reopen(session) != nullptr, c.Data != nullptr);
        std::map<QString, QJsonObject> after;
        for (QWidget* window : KeptWindows()) after[KindOf(window)] = dynamic_cast<DocumentWindow*>(window)->Choices();
        EXPECT_EQ(after, before);
        CloseEverything();
    }
}

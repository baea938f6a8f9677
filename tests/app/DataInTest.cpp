#include "AppHarness.h"
#include "common/DataWindowAccess.h"

#include "data/WindowTitle.h"
#include "data/DataSheetView.h"
#include "model/SheetModel.h"

#include <QClipboard>
#include <QCursor>
#include <QFile>
#include <QFileOpenEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QMenu>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

QStringList headings(const DataWindow& w)
{
    QStringList list;
    for (int c = 0; c < w.Model().Sheet()->ColumnCount(); ++c) list << w.Model().Sheet()->Heading(c);
    return list;
}

QStringList column(const DataWindow& w, int c)
{
    QStringList list;
    for (int r = 0; r < w.Model().Sheet()->RowCount(); ++r) list << w.Model().Sheet()->Cell(r, c);
    return list;
}

} // namespace

using DataIn = AppHarness;

TEST_F(DataIn, OpeningAFileGivesANewFrontDataWindowTitledWithItsName)
{
    const QString path = QStringLiteral(TAVRIN_APP_FIXTURES "/people.txt");
    app.ImportFromFolderItem(path);
    DataWindow* w = Front();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Documents(), 1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("people.txt"));
    EXPECT_EQ(w->Document(), QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(headings(*w), (QStringList{"Name", "Height", "Weight", "Sex"}));
    EXPECT_EQ(w->Model().Observations(), 4);
    EXPECT_EQ(frame.Area()->currentSubWindow()->widget(), w);

    // A file handed over by the desktop gives a second, independent window, now in front.
    const QString other = WriteFile(QStringLiteral("other.txt"), "X\n1\n");
    QFileOpenEvent handedOver(other);
    QCoreApplication::sendEvent(qApp, &handedOver);
    EXPECT_EQ(Documents(), 2);
    EXPECT_NE(Front(), w);
    EXPECT_EQ(Front()->windowTitle(), QStringLiteral("other.txt"));
    EXPECT_TRUE(messages.Sentences.empty());
}

// A file that a window holds already is not read a second time: whichever name reaches it
// (the same path, another spelling of it, a link, the desktop handing it over), its window
// comes to the front with its edits. A copy of it is another file.
TEST_F(DataIn, OpeningAFileThatIsOpenBringsItsWindowToTheFront)
{
    const QString path = OpenFile(QStringLiteral("heights.txt"), "H\n150\n160\n");
    QPointer<DataWindow> held = Front();
    ASSERT_NE(held, nullptr);
    DataWindow::Access{*held}.Edit(0, 0, QStringLiteral("155"));
    const QString link = folder.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(path, link));
    const QString copy = folder.filePath(QStringLiteral("copy.txt"));
    ASSERT_TRUE(QFile::copy(path, copy));
    const QString spellings[] = {path, folder.path() + QStringLiteral("/./heights.txt"), link};
    for (const QString& name : spellings) {
        SCOPED_TRACE(name.toStdString());
        PasteTable(QStringLiteral("Y\n1\n"));
        ASSERT_NE(Front(), held.data());
        const int before = Documents();
        app.ImportFromFolderItem(name);
        EXPECT_EQ(Documents(), before);
        EXPECT_EQ(Front(), held.data());
        EXPECT_EQ(frame.Area()->currentSubWindow()->widget(), held.data());
        EXPECT_EQ(held->Model().Sheet()->Cell(0, 0), QStringLiteral("155"));
        EXPECT_TRUE(held->HasUnsavedEdits());
    }
    PasteTable(QStringLiteral("Y\n1\n"));
    QFileOpenEvent handedOver(path);
    QCoreApplication::sendEvent(qApp, &handedOver);
    EXPECT_EQ(Front(), held.data());

    const int before = Documents();
    app.ImportFromFolderItem(copy);
    EXPECT_EQ(Documents(), before + 1);
    ASSERT_NE(Front(), held.data());
    EXPECT_EQ(Front()->Model().Sheet()->Cell(0, 0), QStringLiteral("150"));
    EXPECT_TRUE(messages.Sentences.empty());
}

// A file that is not UTF-8 (as spreadsheets of Western Europe write it, or UTF-16 with its
// mark) keeps its accented letters instead of turning them into replacement characters,
// which a Save would then write back over the file; one stray byte in a UTF-8 file costs
// only that byte.
TEST_F(DataIn, EveryEncodingKeepsItsLetters)
{
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"UTF-8", QByteArray("Name\nJos\xC3\xA9\nZo\xC3\xAB\n")},
        {"UTF-8 with a byte order mark", QByteArray("\xEF\xBB\xBFName\nJos\xC3\xA9\nZo\xC3\xAB\n")},
        {"Latin-1", QByteArray("Name\nJos\xE9\nZo\xEB\n")},
        {"UTF-8 with one Latin-1 byte", QByteArray("Name\nJos\xC3\xA9\nZo\xEB\n")},
        {"UTF-16 LE", QByteArray("\xFF\xFEN\0a\0m\0e\0\n\0J\0o\0s\0\xE9\0\n\0Z\0o\0\xEB\0\n\0", 30)},
        {"UTF-16 BE", QByteArray("\xFE\xFF\0N\0a\0m\0e\0\n\0J\0o\0s\0\xE9\0\n\0Z\0o\0\xEB\0\n", 30)},
    };
    int file = 0;
    for (const Case& c : cases) {
        // A file of its own for each: a file that is open already would not be read again.
        OpenFile(QStringLiteral("names%1.txt").arg(++file), c.bytes);
        ASSERT_NE(Front(), nullptr) << c.what;
        EXPECT_EQ(headings(*Front()), QStringList{"Name"}) << c.what;
        EXPECT_EQ(column(*Front(), 0), (QStringList{QStringLiteral(u"Jos\u00E9"), QStringLiteral(u"Zo\u00EB")})) << c.what;
    }
}

TEST_F(DataIn, AnUnreadableFileShowsAMessageAndMakesNoWindow)
{
    app.ImportFromFolderItem(QStringLiteral(TAVRIN_APP_FIXTURES "/no-such-file.txt"));
    EXPECT_EQ(Documents(), 0);
    EXPECT_EQ(Front(), nullptr);
    EXPECT_EQ(messages.Sentences,
              std::vector<std::string>{"Could not read the file no-such-file.txt. No such file or directory."});
}

TEST_F(DataIn, ATitleFromANameShowsItsBracketsLiterally)
{
    OpenFile(QStringLiteral("scores[*].txt"), "x\n1\n2\n");
    ASSERT_NE(Front(), nullptr);
    EXPECT_EQ(Front()->windowTitle(), LiteralTitle(QStringLiteral("scores[*].txt")));

    // What the window system shows for such a title is the name itself.
    QWidget window;
    window.setWindowTitle(LiteralTitle(QStringLiteral("scores[*].txt")));
    window.setWindowModified(true);
    window.show();
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_EQ(window.windowHandle()->title(), QStringLiteral("scores[*].txt"));
}

TEST_F(DataIn, PastingATableGivesAnUntitledFrontDataWindow)
{
    DataWindow* w = PasteTable(QStringLiteral("Group\tScore\nA\t1\nB\t2\nA\t3\n"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Untitled"));
    EXPECT_TRUE(w->Document().isEmpty());
    EXPECT_EQ(headings(*w), (QStringList{"Group", "Score"}));
    EXPECT_EQ(w->Model().Observations(), 3);
    // Each paste makes a new window.
    EXPECT_NE(PasteTable(QStringLiteral("Group\tScore\nA\t1\n")), w);
    EXPECT_EQ(Documents(), 2);
}

// A data frame printed in R's console and pasted, its lines ended as the clipboard of another
// system ends them: the headings stand over their own columns, the row labels under R's name
// for them.
TEST_F(DataIn, PastedConsolePrintOfRKeepsEachHeadingOverItsColumn)
{
    DataWindow* w = PasteTable(QStringLiteral("  speed dist\r\n1     4    2\r\n2     4   10\n"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(headings(*w), (QStringList{"row.names", "speed", "dist"}));
    EXPECT_EQ(column(*w, 2), (QStringList{"2", "10"}));
}

// write.csv's row names under an empty heading are a variable with a name to choose, never a
// blank popup item; an empty heading elsewhere, or over every column, stays empty.
TEST_F(DataIn, RowNamesUnderAnEmptyHeadingAreNamedAsRNamesThem)
{
    DataWindow* w = PasteTable(QStringLiteral("\"\",\"mpg\",\"cyl\"\n\"Mazda RX4\",21,6\n\"Datsun 710\",22.8,4\n"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(headings(*w), (QStringList{"row.names", "mpg", "cyl"}));
    EXPECT_EQ(w->Model().Variable()[1], QStringLiteral("row.names"));
    for (std::size_t k = 1; k < w->Model().Variable().size(); ++k) EXPECT_FALSE(w->Model().Variable()[k].isEmpty()) << k;
    EXPECT_EQ(headings(*PasteTable(QStringLiteral("a,,b\n1,2,3\n"))), (QStringList{"a", "", "b"}));
}

TEST_F(DataIn, PasteWithoutTextOnlyBeeps)
{
    auto* picture = new QMimeData;
    picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(picture);
    EXPECT_FALSE(Enabled("EditPaste"));
    app._EditPaste_Action();
    EXPECT_EQ(beeper.Count, 1);
    EXPECT_EQ(Documents(), 0);
    EXPECT_TRUE(messages.Sentences.empty());
}

// A program may own the clipboard and offer empty text (as xclip -i /dev/null does): that is
// no text to paste, as when nothing owns it. Paste greys with the same reason once a menu
// shows it, and the paste key only beeps; text again enables it.
TEST_F(DataIn, EmptyTextOnTheClipboardIsNoTextToPaste)
{
    const auto menuShown = [this] { emit frame.Bar()->AboutToShow(); };
    for (const bool withText : {false, true}) {
        SCOPED_TRACE(withText ? "empty text" : "no format");
        auto* data = new QMimeData;
        if (withText) data->setText(QString());
        QGuiApplication::clipboard()->setMimeData(data);
        menuShown();
        EXPECT_FALSE(Item("EditPaste").isEnabled());
        EXPECT_EQ(Item("EditPaste").statusTip(), QStringLiteral("The clipboard holds no text to paste"));
        // Whatever refreshes the menus later keeps it greyed until the clipboard changes.
        EXPECT_FALSE(Enabled("EditPaste"));
        const int beeps = beeper.Count;
        app._EditPaste_Action();
        EXPECT_EQ(beeper.Count, beeps + 1);
        EXPECT_EQ(Documents(), 0);
    }
    SetClipboard(QStringLiteral("a\n1\n"));
    EXPECT_TRUE(Enabled("EditPaste"));
    menuShown();
    EXPECT_TRUE(Item("EditPaste").isEnabled());
    EXPECT_TRUE(messages.Sentences.empty());
}

// Pasted text holding a NUL is refused as a file holding one is, whether it would read as a
// table or as a ringtone: its cells never hold the NUL.
TEST_F(DataIn, PastedTextHoldingANulIsRefusedAsAFileHoldingOneIs)
{
    OpenFile(QStringLiteral("nul.txt"), QByteArray("a,b\n1,\0002\n", 9));
    EXPECT_EQ(messages.Sentences, std::vector<std::string>{"Could not read the file nul.txt. It is not a text file."});
    messages.Sentences.clear();
    for (const QString& text : {u"a,b\n1,\u00002\n"_s, u"tune:d=4:\u00008g5"_s}) {
        SetClipboard(text);
        ASSERT_EQ(QGuiApplication::clipboard()->text().size(), text.size());
        Paste();
        EXPECT_EQ(Documents(), 0);
        EXPECT_EQ(messages.Sentences, std::vector<std::string>{"Could not paste the data. It holds a NUL character, which no text holds."});
        messages.Sentences.clear();
    }
}

// Pasted text reads as the same text opened from a file: R's write.table lines that begin
// with an empty text, and R's write.csv2 with its decimal commas.
TEST_F(DataIn, PastedTextReadsAsItsFileReads)
{
    for (const char* name : {"r-empty-first/lead.txt", "r-csv2/frame.csv"}) {
        SCOPED_TRACE(name);
        QFile file(QStringLiteral(TAVRIN_FIXTURES "/data/") + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        OpenFile(QFileInfo(file.fileName()).fileName(), bytes);
        DataWindow* opened = Front();
        ASSERT_NE(opened, nullptr);
        DataWindow* pasted = PasteTable(QString::fromUtf8(bytes));
        ASSERT_NE(pasted, opened);
        EXPECT_EQ(headings(*pasted), headings(*opened));
        for (int c = 0; c < opened->Model().Sheet()->ColumnCount(); ++c) EXPECT_EQ(column(*pasted, c), column(*opened, c)) << c;
    }
    EXPECT_EQ(column(*Front(), 2), (QStringList{"1.5", "-2.25", "", "1e-10", "3.14159265358979", "-1234567.125"}));
    EXPECT_TRUE(messages.Sentences.empty());
}

// Another program's text may take seconds to arrive: the busy cursor shows from before it is
// taken until the paste has made its window, and not after.
TEST_F(DataIn, APasteShowsTheBusyCursorFromBeforeTheTextIsTaken)
{
    // Clipboard data that note the cursor when their text is taken.
    class Noting final : public QMimeData {
    public:
        QStringList formats() const override { return {QStringLiteral("text/plain")}; }
        bool hasFormat(const QString& format) const override { return format == QStringLiteral("text/plain"); }
        QVariant retrieveData(const QString&, QMetaType) const override
        {
            const QCursor* cursor = QGuiApplication::overrideCursor();
            shapes.push_back(cursor ? cursor->shape() : Qt::ArrowCursor);
            return QStringLiteral("Y\n1\n2\n");
        }
        mutable std::vector<Qt::CursorShape> shapes;
    };
    auto* noting = new Noting;
    QGuiApplication::clipboard()->setMimeData(noting);
    app._EditPaste_Action();
    ASSERT_FALSE(noting->shapes.empty());
    for (const Qt::CursorShape shape : noting->shapes) EXPECT_EQ(shape, Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_NE(Front(), nullptr);
    EXPECT_EQ(column(*Front(), 0), (QStringList{"1", "2"}));
}

TEST_F(DataIn, RingtoneOnTheClipboardGivesASheetOfNotes)
{
    DataWindow* w = PasteTable(QStringLiteral("Little tune:d=4,o=5,b=125:8g5, 8a5,4p,2c6"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Little tune"));
    EXPECT_EQ(headings(*w), (QStringList{"Note", "Pitch", "Duration"}));
    EXPECT_EQ(w->DataBox()->ColumnWidths(), QStringLiteral("80,80,80"));
    EXPECT_EQ(column(*w, 0), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(column(*w, 1), (QStringList{"67", "69", "", "72"}));
    EXPECT_EQ(column(*w, 2), (QStringList{"0.06000", "0.06000", "0.1200", "0.2400"}));
    EXPECT_EQ(w->Model().OriginalVariables(), 3);
    EXPECT_EQ(w->Model().Observations(), 4);
    EXPECT_EQ(UBound(w->Model().ContinuousVariable()), 3);
}

TEST_F(DataIn, RingtoneWorkedNotesAndTempo)
{
    DataWindow* w = PasteTable(QStringLiteral("::8e.,c#,p"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QString());
    EXPECT_EQ(column(*w, 1), (QStringList{"76", "73", ""}));
    EXPECT_EQ(column(*w, 2), (QStringList{"0.09375", "0.1250", "0.1250"}));
    w = PasteTable(QStringLiteral("t:b=100:c,8,c"));
    EXPECT_EQ(column(*w, 1), (QStringList{"72", "", "72"}));
    EXPECT_EQ(column(*w, 2), (QStringList{"0.1500", "0.07500", "0.1500"}));
    w = PasteTable(QStringLiteral("t:b=0:c"));
    EXPECT_EQ(column(*w, 2), (QStringList{""}));
}

TEST_F(DataIn, TheNewFrontDataWindowFillsTheColourMenu)
{
    DataWindow* first = PasteTable(QStringLiteral("A\tB\n1\tx\n2\ty\n"));
    QMenu* colour = frame.Bar()->Submenu("EditColour");
    ASSERT_EQ(colour->actions().size(), 3);
    EXPECT_EQ(colour->actions()[0]->text(), QStringLiteral("None"));
    PasteTable(QStringLiteral("P\tQ\tR\n1\t2\t3\n"));
    EXPECT_EQ(colour->actions().size(), 4);
    EXPECT_EQ(colour->actions()[3]->text(), QStringLiteral("R"));
    EXPECT_NE(Front(), first);
}

TEST_F(DataIn, ClosingTheFrontDataWindowPassesTheRole)
{
    DataWindow* a = PasteTable(QStringLiteral("A\n1\n"));
    DataWindow* b = PasteTable(QStringLiteral("B\n2\n"));
    DataWindow* c = PasteTable(QStringLiteral("C\n3\n"));
    ASSERT_EQ(Front(), c);
    // Bring a to the front, then b: the front data window follows the activation.
    frame.Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a->parentWidget()));
    EXPECT_EQ(Front(), a);
    frame.Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(b->parentWidget()));
    EXPECT_EQ(Front(), b);
    // Closing b hands the role to the frontmost remaining data window, a.
    app.Dispatch(QStringLiteral("FileClose"));
    EXPECT_EQ(Front(), a);
    a->close();
    EXPECT_EQ(Front(), c);
    c->close();
    EXPECT_EQ(Front(), nullptr);
    // The closed windows took their frames along.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Documents(), 0);
    EXPECT_FALSE(Enabled("EditConfidence"));
}

// Random use of the program as a user makes it, run under the sanitizers: seeded random menu
// commands, clicks, middle clicks and paste keys in text boxes, keys, cell edits and window switches on an
// ordinary and a hostile file, reaching every window the menus open, bounded in actions and
// in time so that CI stays fast (RANDOM_USE_ACTIONS and RANDOM_USE_SECONDS run it longer;
// RANDOM_USE_TRACE prints each action). Passing means no crash, hang or sanitizer report.
#include "app/AppHarness.h"

#include "app/CommandTable.h"
#include "data/DataSheetView.h"
#include "model/SheetModel.h"
#include "platform/qt/FileDialogs.h"
#include "plot/PlotTestDoubles.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

QByteArray Fixture(const char* path)
{
    return TestFiles::Bytes(QStringLiteral(TAVRIN_FIXTURES "/") + QString::fromLatin1(path));
}

int FromEnvironment(const char* name, int fallback)
{
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const int n = value.toInt(&ok);
    return ok && n > 0 ? n : fallback;
}

// Closes whatever would wait for the user: a popup (a menu, a combo box's list) and a modal
// dialog run with exec (a message the seams do not catch, a file or progress dialog), so
// that random use never blocks. A timer, so that it also fires inside their event loops.
class Unblocker {
public:
    Unblocker()
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

// Every widget the user could reach now: visible, enabled, inside the frame or a window of
// its own.
std::vector<QWidget*> Reachable()
{
    std::vector<QWidget*> widgets;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        for (QWidget* w : top->findChildren<QWidget*>())
            if (w->isVisible() && w->isEnabled() && w->width() > 0 && w->height() > 0) widgets.push_back(w);
    }
    return widgets;
}

// The text boxes a middle click pastes into: the multi-line edits' viewports and the
// one-line edits.
std::vector<QWidget*> TextBoxes()
{
    std::vector<QWidget*> boxes;
    for (QWidget* w : Reachable()) {
        if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) boxes.push_back(plain->viewport());
        else if (auto* rich = qobject_cast<QTextEdit*>(w)) boxes.push_back(rich->viewport());
        else if (qobject_cast<QLineEdit*>(w)) boxes.push_back(w);
    }
    return boxes;
}

// The multi-line edit whose viewport box is, or null (a one-line edit is its own box).
QWidget* TextEditOf(QWidget* box)
{
    QWidget* parent = box ? box->parentWidget() : nullptr;
    if (qobject_cast<QPlainTextEdit*>(parent) || qobject_cast<QTextEdit*>(parent)) return parent;
    return nullptr;
}

struct Tally {
    int Actions = 0;
    int Commands = 0;
    int Clicks = 0;
    int MiddleClicks = 0;
    int Pastes = 0;
    int Keys = 0;
    int Edits = 0;
    int WindowsOpened = 0;
    std::vector<std::string> CommandsChosen;
};

} // namespace

class RandomUse : public AppHarness {
protected:
    RandomUse()
    {
        messages.Answer = Platform::SaveAnswer::DontSave;
        trace_ = !qEnvironmentVariableIsEmpty("RANDOM_USE_TRACE");
        for (const CommandTable::Entry& e : CommandTable::Entries()) {
            if (!e.command) continue;
            // Quitting would end the run, printing goes to the system's dialog.
            if (*e.command == Command::FileQuit || *e.command == Command::FilePrint) continue;
            commands_.push_back(e.name);
        }
    }
    void Trace(const std::string& what)
    {
        if (trace_) std::fprintf(stderr, "random use %d: %s\n", tally.Actions, what.c_str());
    }
    void Settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <class T>
    T& Pick(std::vector<T>& from)
    {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random_)];
    }
    QPoint SomewhereIn(const QWidget& w)
    {
        return {std::uniform_int_distribution<int>(0, w.width() - 1)(random_),
                std::uniform_int_distribution<int>(0, w.height() - 1)(random_)};
    }

    // The commands are taken in a shuffled order, shuffled again once all were offered, so
    // that every window the menus open is reached early; a command not enabled now is passed.
    void ChooseACommand()
    {
        app.RefreshMenus();
        const char* name = nullptr;
        for (std::size_t tried = 0; tried < commands_.size() && !name; ++tried) {
            if (next_ == commands_.size()) {
                std::shuffle(commands_.begin(), commands_.end(), random_);
                next_ = 0;
            }
            const char* candidate = commands_[next_++];
            if (QAction* item = frame.Bar()->Item(QString::fromLatin1(candidate)); item && item->isEnabled())
                name = candidate;
        }
        if (!name) return;
        Trace(std::string("command ") + name);
        messages.Yes = std::bernoulli_distribution(0.5)(random_);
        const int before = Documents();
        app.Dispatch(QString::fromLatin1(name));
        ++tally.Commands;
        tally.CommandsChosen.emplace_back(name);
        if (Documents() > before) tally.WindowsOpened += Documents() - before;
    }
    void ClickSomewhere()
    {
        std::vector<QWidget*> widgets = Reachable();
        if (widgets.empty()) return;
        QPointer<QWidget> w = Pick(widgets);
        const QPoint at = SomewhereIn(*w);
        Trace(std::string("click ") + w->metaObject()->className() + " " + w->objectName().toStdString());
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
        ++tally.Clicks;
    }
    void MiddleClickATextBox()
    {
        std::vector<QWidget*> boxes = TextBoxes();
        if (boxes.empty()) return;
        QPointer<QWidget> w = Pick(boxes);
        // Nothing selected anywhere half the time; else some text the program selected.
        if (std::bernoulli_distribution(0.5)(random_)) QGuiApplication::clipboard()->clear(QClipboard::Selection);
        else QGuiApplication::clipboard()->setText(QStringLiteral("12.5\tx"), QClipboard::Selection);
        Trace("middle click " + std::string(w->metaObject()->className()));
        QTest::mouseClick(w, Qt::MiddleButton, {}, SomewhereIn(*w));
        ++tally.MiddleClicks;
    }
    // A paste key in a text box, with the clipboard emptied half the time (as it is in a
    // freshly started desktop session) and holding a short text otherwise.
    void PasteIntoATextBox()
    {
        std::vector<QWidget*> boxes = TextBoxes();
        if (boxes.empty()) return;
        QPointer<QWidget> w = Pick(boxes);
        if (QWidget* edit = TextEditOf(w)) w = edit;
        if (std::bernoulli_distribution(0.5)(random_)) QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
        else QGuiApplication::clipboard()->setText(QStringLiteral("3.5\ty"), QClipboard::Clipboard);
        const bool shiftInsert = std::bernoulli_distribution(0.5)(random_);
        Trace(std::string(shiftInsert ? "shift+insert in " : "ctrl+v in ") + w->metaObject()->className());
        w->setFocus();
        if (shiftInsert) QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);
        else QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        ++tally.Pastes;
    }
    void TypeKeys()
    {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) return;
        static const Qt::Key keys[] = {Qt::Key_1, Qt::Key_A, Qt::Key_Minus, Qt::Key_Period, Qt::Key_Tab,
                                       Qt::Key_Return, Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Backspace,
                                       Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_F2, Qt::Key_Space};
        const Qt::Key key = keys[std::uniform_int_distribution<std::size_t>(0, std::size(keys) - 1)(random_)];
        Trace("key " + std::to_string(key) + " in " + focus->metaObject()->className());
        QTest::keyClick(focus, key);
        ++tally.Keys;
    }
    void EditACell()
    {
        DataWindow* data = Front();
        if (!data || data->Model().Sheet()->RowCount() == 0 || data->Model().Sheet()->ColumnCount() == 0) return;
        DataSheetView& view = *data->DataBox();
        const int row = std::uniform_int_distribution<int>(0, std::min(view.model()->rowCount(), 20) - 1)(random_);
        const int column = std::uniform_int_distribution<int>(0, view.model()->columnCount() - 1)(random_);
        static const char* texts[] = {"", "7", "-1e300", "abc", "*", "x,y", "\"q\"", "  ", "NaN"};
        const char* text = texts[std::uniform_int_distribution<std::size_t>(0, std::size(texts) - 1)(random_)];
        Trace("edit " + std::to_string(row) + "," + std::to_string(column) + " to '" + text + "'");
        const QModelIndex index = view.model()->index(row, column);
        if (view.Editing() || !(view.model()->flags(index) & Qt::ItemIsEditable)) return;
        view.setCurrentIndex(index);
        view.edit(index);
        if (auto* editor = qobject_cast<QLineEdit*>(view.indexWidget(index))) {
            editor->selectAll();
            QTest::keyClicks(editor, QString::fromUtf8(text));
            QTest::keyClick(editor, Qt::Key_Return);
        }
        ++tally.Edits;
    }
    void SwitchWindow()
    {
        QList<QMdiSubWindow*> frames = frame.Area()->subWindowList();
        if (frames.isEmpty()) return;
        QMdiSubWindow* chosen = frames[std::uniform_int_distribution<qsizetype>(0, frames.size() - 1)(random_)];
        Trace("switch to " + chosen->windowTitle().toStdString());
        frame.Area()->setActiveSubWindow(chosen);
    }

    // Opens the file from a folder of the test's own (a save writes there), then acts at
    // random until the actions or the time run out.
    void Run(const char* fixture, const QString& name, unsigned seed)
    {
        random_.seed(seed);
        next_ = commands_.size();
        const QByteArray bytes = Fixture(fixture);
        ASSERT_FALSE(bytes.isEmpty()) << fixture;
        const int most = FromEnvironment("RANDOM_USE_ACTIONS", 300);
        const qint64 milliseconds = 1000LL * FromEnvironment("RANDOM_USE_SECONDS", 20);
        Unblocker unblocker;
        QElapsedTimer clock;
        clock.start();
        for (tally.Actions = 0; tally.Actions < most && clock.elapsed() < milliseconds; ++tally.Actions) {
            if (!Front()) {
                Trace("open " + name.toStdString());
                OpenFile(name, bytes);
                ++tally.WindowsOpened;
            }
            const int kind = std::uniform_int_distribution<int>(0, 9)(random_);
            if (kind <= 2) ChooseACommand();
            else if (kind <= 4) ClickSomewhere();
            else if (kind <= 5) {
                if (std::bernoulli_distribution(0.5)(random_)) MiddleClickATextBox();
                else PasteIntoATextBox();
            }
            else if (kind <= 7) TypeKeys();
            else if (kind <= 8) EditACell();
            else SwitchWindow();
            Settle();
        }
        std::sort(tally.CommandsChosen.begin(), tally.CommandsChosen.end());
        const auto distinct = std::unique(tally.CommandsChosen.begin(), tally.CommandsChosen.end()) - tally.CommandsChosen.begin();
        std::printf("random use of %s: %d actions (%d commands, %d of them distinct, %d clicks, %d middle clicks in text "
                    "boxes, %d paste keys, %d keys, %d cell edits), %d windows opened, %.1f s\n",
                    fixture, tally.Actions, tally.Commands, static_cast<int>(distinct), tally.Clicks, tally.MiddleClicks,
                    tally.Pastes, tally.Keys, tally.Edits, tally.WindowsOpened, clock.elapsed() / 1000.0);
        EXPECT_GT(tally.Actions, 0);
    }

    Tally tally;
    Platform::RecordingFileDialogs dialogs; // every file dialog cancelled
    Platform::RecordingBrowser browser;
    Platform::RecordingSpeaker speaker;
    FixedPictureFile picture;

    // mtcars with every window that has a text box: the regressions, the log and the assistant.
    void OpenTextBoxWindows()
    {
        OpenFile(QStringLiteral("mtcars.txt"), Fixture("analyses/mtcars.txt"));
        if (!Front()) return;
        for (const char* command : {"AnalyseRegression", "AnalyseMultipleRegression", "AnalyseLogisticRegression"}) {
            app.Dispatch(QString::fromLatin1(command));
            app.ChangeFrontDataWindow(Front());
        }
        app.ShowLog(QStringLiteral("logged"));
        app.OpenIndependentWindow(CommandTable::Assistant());
        Settle();
    }

private:
    std::vector<const char*> commands_;
    std::size_t next_ = 0; // the next of commands_ to offer
    std::mt19937 random_;
    bool trace_ = false;
};

// Every text box of the windows that have one, middle-clicked with nothing selected anywhere:
// nothing is pasted and nothing crashes.
TEST_F(RandomUse, AMiddleClickInATextBoxWithNothingSelectedPastesNothing)
{
    OpenTextBoxWindows();
    ASSERT_NE(Front(), nullptr);
    std::vector<QWidget*> boxes = TextBoxes();
    ASSERT_FALSE(boxes.empty());
    for (QWidget* box : boxes) {
        QPointer<QWidget> alive = box;
        auto* plain = qobject_cast<QPlainTextEdit*>(box->parentWidget());
        const QString before = plain ? plain->toPlainText() : QString();
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(box->width() / 2, box->height() / 2));
        Settle();
        ASSERT_FALSE(alive.isNull());
        if (plain) EXPECT_EQ(plain->toPlainText(), before) << plain->objectName().toStdString();
    }
}

// Every way of pasting into every editable text box of the windows that have one, with the
// clipboard emptied: the paste keys, the context menu's Paste and a drop of data holding no
// format paste nothing and crash nothing; with a text on the clipboard, the keys paste it.
TEST_F(RandomUse, EveryPastePathWithAnEmptyClipboardPastesNothing)
{
    OpenTextBoxWindows();
    ASSERT_NE(Front(), nullptr);
    std::vector<QPlainTextEdit*> edits;
    for (QWidget* box : TextBoxes())
        if (auto* plain = qobject_cast<QPlainTextEdit*>(TextEditOf(box)); plain && !plain->isReadOnly())
            edits.push_back(plain);
    ASSERT_FALSE(edits.empty());
    enum class Path { CtrlV, ShiftInsert, ContextMenu, Drop };
    for (QPlainTextEdit* edit : edits) {
        const QString name = edit->objectName();
        for (Path path : {Path::CtrlV, Path::ShiftInsert, Path::ContextMenu, Path::Drop}) {
            SCOPED_TRACE(name.toStdString() + " path " + std::to_string(static_cast<int>(path)));
            QPointer<QPlainTextEdit> alive = edit;
            const QString before = edit->toPlainText();
            QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
            edit->setFocus();
            QWidget* viewport = edit->viewport();
            const QPoint middle(viewport->width() / 2, viewport->height() / 2);
            switch (path) {
            case Path::CtrlV: QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier); break;
            case Path::ShiftInsert: QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier); break;
            case Path::ContextMenu: {
                // The menu opens in a nested event loop: its Paste is chosen from there, when enabled.
                QTimer::singleShot(0, [] {
                    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    if (!menu) return;
                    for (QAction* action : menu->actions())
                        if (action->objectName() == QLatin1String("edit-paste") && action->isEnabled()) action->trigger();
                    menu->close();
                });
                QContextMenuEvent event(QContextMenuEvent::Mouse, middle, viewport->mapToGlobal(middle));
                QApplication::sendEvent(viewport, &event);
                break;
            }
            case Path::Drop: {
                QMimeData nothing;
                QDragEnterEvent enter(middle, Qt::CopyAction, &nothing, Qt::LeftButton, {});
                QApplication::sendEvent(viewport, &enter);
                QDropEvent drop(QPointF(middle), Qt::CopyAction, &nothing, Qt::LeftButton, {});
                QApplication::sendEvent(viewport, &drop);
                break;
            }
            }
            Settle();
            ASSERT_FALSE(alive.isNull());
            EXPECT_EQ(edit->toPlainText(), before);
        }
        QGuiApplication::clipboard()->setText(QStringLiteral("2.5"), QClipboard::Clipboard);
        edit->setFocus();
        edit->moveCursor(QTextCursor::End);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_TRUE(edit->toPlainText().endsWith(QStringLiteral("2.5"))) << name.toStdString();
    }
}

TEST_F(RandomUse, OnAnOrdinaryFile) { Run("analyses/mtcars.txt", QStringLiteral("mtcars.txt"), 1); }

TEST_F(RandomUse, OnAHostileFile) { Run("randomuse/hostile.txt", QStringLiteral("hostile.txt"), 2); }

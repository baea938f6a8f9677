// Data in: File > Open, documents handed over by the desktop, and Edit > Paste with its
// ringtone import.
#include "app/App.h"

#include "app/FileTypes.h"
#include "app/MainFrame.h"
#include "app/OpeningProgress.h"
#include "app/Ringtone.h"
#include "model/BuiltTable.h"
#include "data/WindowTitle.h"
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "model/FileFailure.h"
#include "model/DiskStamp.h"
#include "model/FileTable.h"
#include "model/SheetModel.h"
#include "model/TextImport.h"
#include "numerics/StringRoutines.h"
#include "platform/qt/FileDialogs.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMimeData>

#include <memory>
#include <new>
#include <optional>
#include <utility>

namespace {

// Of the time an opening takes, about this part goes to reading the file as a table; the
// rest to building the sheet and the model (on the release build, files of 70 to 200 MB of
// five shapes: 42 to 75 %).
constexpr double readShare = 0.6;

} // namespace

bool App::_FileOpen_Action()
{
    // The text data files together first; any other file may be chosen too.
    const QString filters = TextFileFilter() + QStringLiteral(";;All files (*)");
    const QString path = Platform::OpenFileDialog(&frame_, filters);
    if (!path.isEmpty()) ImportFromFolderItem(path);
    return false;
}

void App::Event_OpenDocument(const QString& path) { ImportFromFolderItem(path); }

void App::ImportFromFolderItem(const QString& path) { ImportFromFolderItem(QFile::encodeName(path)); }

void App::ImportFromFolderItem(const QByteArray& name)
{
    // Shown as the system decodes file names; read by the name's own bytes, so a name that
    // is not valid UTF-8 opens too.
    const QFileInfo file(QFile::decodeName(name));
    // A file open already is not read again: its window comes to the front.
    if (DataWindow* holding = WindowHolding(name)) {
        frame_.AddDocument(holding);
        ChangeFrontDataWindow(holding);
        return;
    }
    QPointer<DataWindow> window;
    try {
        // The file is read before any window is made, so a file that cannot be read, or
        // whose reading is cancelled, leaves nothing behind but the message. The reader
        // decodes the bytes itself (UTF-16 by its mark, UTF-8 sequence by sequence with
        // only invalid bytes read as Latin-1), so no letter is lost and a Save writes back
        // what was read. The bytes are let go once read, before the model is built.
        auto progress = std::make_unique<OpeningProgress>(&frame_, file.fileName());
        FileTable::Reading reading =
            FileTable::Read(name, [&progress](double done) { return progress->Step(readShare * done); });
        if (reading.Stopped) return;
        if (!reading.Failure.isEmpty()) {
            progress.reset();
            Platform::ShowMessage(FileFailure("read", file.fileName(), reading.Failure));
            return;
        }
        // The sheet and the model are built before the window is made, so that a cancel
        // leaves nothing, and nothing the events reach meanwhile is half built.
        std::optional<BuiltTable> built = BuiltTable::Build(std::move(reading.Table), [&progress](double done) {
            return progress->Step(readShare + (1.0 - readShare) * done);
        });
        if (!built) return;
        progress.reset();
        // A name that does not survive decoding cannot be saved to by its text: the window
        // then has no file, and Save asks where.
        const bool named = QFile::encodeName(QFile::decodeName(name)) == name;
        window = NewDataWindow(file.fileName(), named ? file.absoluteFilePath() : QString(), reading.Stamp);
        window->TakeTable(std::move(*built));
        ChangeFrontDataWindow(window);
    } catch (const std::bad_alloc&) {
        // What was read so far is let go first, the half-made window with it; every other
        // window stays as it was.
        DropWindow(window);
        Platform::ShowMessage(FileFailure("read", file.fileName(), QStringLiteral("There is not enough memory to open it")));
    }
}

DataWindow* App::WindowHolding(const QByteArray& name)
{
    for (QWidget* document : frame_.DocumentsFrontToBack()) {
        auto* data = qobject_cast<DataWindow*>(document);
        if (data && !data->Document().isEmpty() && SameFile(QFile::encodeName(data->Document()), name))
            return data;
    }
    return nullptr;
}

void App::DropWindow(const QPointer<DataWindow>& window)
{
    if (!window) return;
    // Closed as any window closes (nothing in it is the user's), then deleted at once rather
    // than when the events are next processed, so that its memory is free again.
    QPointer<QMdiSubWindow> frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    window->CloseWindow();
    delete frame.data();
    delete window.data();
}

DataWindow* App::NewDataWindow(const QString& title, const QString& document, const DiskStamp& stamp)
{
    auto* window = new DataWindow();
    ShowDocumentWindow(window);
    window->SetDocument(document, stamp);
    window->setWindowTitle(LiteralTitle(title));
    return window;
}

void App::ImportText(const QString& text, const QString& title, const QString& document)
{
    TextImport::Table table = TextImport::Read(text);
    if (!table.Refusal.isEmpty()) {
        Platform::ShowMessage("Could not paste the data. " + table.Refusal.toStdString() + ".");
        return;
    }
    DataWindow* window = NewDataWindow(title, document, DiskStamp::Of(document));
    window->ImportTable(std::move(table));
    // Pasted data exist nowhere on disk: closing asks before they are lost.
    if (window->Model().Observations > 0) window->MarkEdited();
    ChangeFrontDataWindow(window);
}

bool App::_EditPaste_Action()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) {
        Platform::Beep();
        return false;
    }
    const QString text = data->text();
    if (Ringtone::IsRingtone(text)) ImportFromRTTTL(text);
    else ImportText(text, QStringLiteral("Untitled"), QString());
    return false;
}

void App::ImportFromRTTTL(const QString& text)
{
    const Ringtone::Tune tune = Ringtone::Parse(text);
    DataWindow* window = NewDataWindow(tune.Name, QString(), DiskStamp());
    std::vector<std::vector<QString>> columns(3);
    for (const Ringtone::Note& note : tune.Notes) {
        columns[0].push_back(QString::number(note.Number));
        columns[1].push_back(note.Pitch ? QString::number(*note.Pitch) : QString());
        columns[2].push_back(note.Duration ? QString::fromStdString(StringRoutines::EasySigFigs(*note.Duration))
                                           : QString());
    }
    window->SetTable({QStringLiteral("Note"), QStringLiteral("Pitch"), QStringLiteral("Duration")}, columns,
                     static_cast<int>(tune.Notes.size()), 3);
    window->DataBox()->SetColumnWidths(QStringLiteral("80,80,80"));
    window->UpdateWidth();
    window->ClassifyVariables();
    if (window->Model().Observations > 0) window->MarkEdited();
    ChangeFrontDataWindow(window);
}

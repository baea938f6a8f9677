// Data in: File > Open, documents handed over by the desktop, and Edit > Paste with its
// ringtone import.
#include "app/App.h"

#include "app/FileTypes.h"
#include "app/MainFrame.h"
#include "app/OpeningBeside.h"
#include "app/OpeningProgress.h"
#include "app/Ringtone.h"
#include "beside/BesideWork.h"
#include "model/BuiltTable.h"
#include "data/WindowTitle.h"
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "formats/ForeignFile.h"
#include "model/FileFailure.h"
#include "model/DiskStamp.h"
#include "model/FileTable.h"
#include "model/OpeningCost.h"
#include "model/SheetModel.h"
#include "model/TextImport.h"
#include "numerics/StringRoutines.h"
#include "platform/Memory.h"
#include "platform/qt/FileDialogs.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMdiSubWindow>
#include <QMimeData>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <utility>

namespace {

// Of the time an opening takes, about this part goes to reading the file as a table; the
// rest to building the sheet and the model (on the release build, files of 70 to 200 MB of
// five shapes: 42 to 75 %).
constexpr double readShare = 0.6;

// The characters of pasted text whose bytes judge the memory its data need, as the first
// 256 KB of a file do.
constexpr qsizetype pasteHeadCharacters = qsizetype{1} << 18;

constexpr const char* NoMemoryToOpen = "There is not enough memory to open it";
constexpr const char* NoMemoryToHold = "There is not enough memory to hold it";
constexpr const char* NoMemoryToPaste = "Could not paste the data. There is not enough memory to hold it.";
// The clipboard is no file: its reason is told in the data's own terms.
constexpr const char* NulInPaste = "Could not paste the data. It holds a NUL character, which no text holds.";

// A file or pasted text read, and its table built, beside the window thread (or at once):
// the table to show, why it gives none, or neither when its reading was stopped.
struct Opened {
    std::optional<BuiltTable> Built;
    // As the second half of a sentence ("There is not enough memory to open it").
    QString Failure;
    DiskStamp Stamp;
};

// The table read made into its sheet and model, the bar going on after the reading's share;
// none when the opening was stopped.
std::optional<BuiltTable> Built(TextImport::Table table, OpeningProgress& progress)
{
    return BuiltTable::Build(std::move(table),
                             [&progress](double done) { return progress.Step(readShare + (1.0 - readShare) * done); });
}

} // namespace

bool App::_FileOpen_Action()
{
    // Every data file and session it opens together first, then the text files, the other
    // programs' files and the sessions apart; any other file may be chosen too.
    FileTypes::FileType data = FileTypes::Text();
    data.Name = QStringLiteral("Data files");
    data.Extensions += FileTypes::Foreign().Extensions;
    data.Extensions += FileTypes::SessionFile().Extensions;
    const QString filters = FileTypes::DialogFilter(data) + QStringLiteral(";;") + TextFileFilter() + QStringLiteral(";;") +
                            FileTypes::DialogFilter(FileTypes::Foreign()) + QStringLiteral(";;") +
                            FileTypes::DialogFilter(FileTypes::SessionFile()) + QStringLiteral(";;All files (*)");
    const QString path = Platform::OpenFileDialog(&frame_, Platform::Dialog::OpenData, filters);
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
    // A name that does not survive decoding cannot be opened again, nor saved to, by its
    // text: File > Open Recent does not list it, and its window has no file (Save asks where).
    const bool named = QFile::encodeName(QFile::decodeName(name)) == name;
    // A session opens its own documents and windows, whatever is open already.
    if (FileTypes::IsSessionFile(file.fileName())) {
        OpenSession(name);
        return;
    }
    // A file open already is not read again: its window comes to the front.
    if (DataWindow* holding = WindowHolding(name)) {
        frame_.AddDocument(holding);
        ChangeFrontDataWindow(holding);
        if (named) RememberFile(file.absoluteFilePath());
        return;
    }
    // The file is read as a table, and its sheet and model built, before any window is made
    // (beside the window thread when large), so a file that cannot be read, or whose
    // reading is cancelled, leaves nothing behind but the message. The reader decodes the
    // bytes itself (UTF-16 by its mark, UTF-8 sequence by sequence with only invalid bytes
    // read as Latin-1), so no letter is lost and a Save writes back what was read. The bytes
    // are let go once read, before the model is built.
    // Another program's file, told by its name, is read as a table alike; it is never
    // written back: the window has no file, and Save suggests a text file beside it.
    const ForeignFile::Format format = ForeignFile::FormatOf(file.fileName());
    const bool foreign = format != ForeignFile::Format::None;
    const ForeignRead::SheetChoice choose =
        OpeningBeside::OnThreadOf(frame_, [this](const QStringList& names) { return ChooseSheetOf(names); });
    const auto read = [name, format, choose](BesideWork::Run& run) {
        Opened opened;
        try {
            OpeningProgress progress(run);
            const auto step = [&progress](double done) { return progress.Step(readShare * done); };
            FileTable::Reading reading = format == ForeignFile::Format::None ? FileTable::Read(name, step)
                                                                             : ForeignFile::Read(name, format, step, choose);
            if (reading.Stopped) return opened;
            opened.Failure = reading.Failure;
            opened.Stamp = reading.Stamp;
            if (opened.Failure.isEmpty()) opened.Built = Built(std::move(reading.Table), progress);
        } catch (const std::bad_alloc&) {
            opened = Opened();
            opened.Failure = QString::fromLatin1(NoMemoryToOpen);
        }
        return opened;
    };
    const QString path = named && !foreign ? file.absoluteFilePath() : QString();
    const auto land = [this, name, file, named, foreign, path](Opened& opened) {
        if (!opened.Failure.isEmpty()) {
            Platform::ShowMessage(FileFailure("read", file.fileName(), opened.Failure));
            return;
        }
        if (!opened.Built) return;
        // Opened again while it was read: the window that opened first holds it.
        if (DataWindow* holding = WindowHolding(name)) {
            ChangeFrontDataWindow(holding);
            return;
        }
        QPointer<DataWindow> window;
        try {
            ShowTable(std::move(*opened.Built), file.fileName(), path, foreign ? DiskStamp() : opened.Stamp, window);
            // Save reads it (DataWindowSave.cpp): the data are saved as text, never over it.
            if (window && foreign) window->setProperty("sourceFile", file.absoluteFilePath());
            if (window && named) RememberFile(file.absoluteFilePath());
        } catch (const std::bad_alloc&) {
            // The half-made window goes; every other window stays as it was.
            DropWindow(window);
            Platform::ShowMessage(FileFailure("read", file.fileName(), QString::fromLatin1(NoMemoryToOpen)));
        }
    };
    const QString fileName = file.fileName();
    StartOpening<Opened>(QStringLiteral("Opening %1\u2026").arg(fileName), file.size() >= OpeningBeside::FromBytes, read,
                         land, [fileName](const QString& why) { Platform::ShowMessage(FileFailure("read", fileName, why)); });
}

std::optional<int> App::ChooseSheetOf(const QStringList& names)
{
    if (ChooseSheet) return ChooseSheet(names);
    bool chosen = false;
    const QString name = QInputDialog::getItem(&frame_, QStringLiteral("Open"), QStringLiteral("Sheet:"), names, 0, false, &chosen);
    if (!chosen) return std::nullopt;
    const qsizetype index = names.indexOf(name);
    return index < 0 ? std::nullopt : std::optional<int>(static_cast<int>(index));
}

DataWindow* App::WindowHolding(const QByteArray& name)
{
    for (QWidget* document : frame_.DocumentsFrontToBack()) {
        auto* data = qobject_cast<DataWindow*>(document);
        if (data && !data->Document().isEmpty() && SameFile(QFile::encodeName(data->Document()), name))
            return data;
        const QString source = data ? data->property("sourceFile").toString() : QString();
        if (data && data->Document().isEmpty() && !source.isEmpty() && SameFile(QFile::encodeName(source), name))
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

DataWindow* App::NewDataWindow(std::shared_ptr<DataDocument> built, const QString& widths, const QString& title,
                               const QString& document, const DiskStamp& stamp)
{
    auto* window = new DataWindow(std::move(built), widths);
    ShowDocumentWindow(window);
    window->SetDocument(document, stamp);
    window->setWindowTitle(LiteralTitle(title));
    window->UpdateWidth();
    return window;
}

void App::ShowTable(BuiltTable built, const QString& title, const QString& document, const DiskStamp& stamp,
                    QPointer<DataWindow>& window)
{
    const QString widths = built.Widths;
    // At the confidence level chosen last.
    window = NewDataWindow(DataDocument::FromTable(std::move(built), Kept::ConfidencePercent()), widths, title, document, stamp);
    window->ShowSlice();
    ChangeFrontDataWindow(window);
}

BesideWork* App::Opening() const { return opening_; }

BesideWork* App::NewOpening(std::function<void(const QString& why)> failed)
{
    auto* work = new BesideWork(&frame_);
    opening_ = work;
    // Gone once it has nothing more to do: its result shown (or its step stopped, which a
    // Cancel says), or its step failed.
    connect(work, &BesideWork::Cancelled, work, &QObject::deleteLater);
    connect(work, &BesideWork::Failed, work, [work, failed = std::move(failed)](const QString& why) {
        work->deleteLater();
        if (failed) failed(why);
    });
    return work;
}

void App::ImportText(const QString& text)
{
    // Pasted text is read as a file of its UTF-8 bytes is: refused first when its data
    // would need more memory than the machine has, then read (beside the window thread when
    // large, with its progress and Cancel); an allocation that fails all the same fails this
    // paste alone.
    try {
        const qsizetype headCharacters = std::min(text.size(), pasteHeadCharacters);
        const QByteArray head = QStringView(text).first(headCharacters).toUtf8();
        // Its UTF-8 bytes, as many a character as its first characters take.
        const double bytesPerCharacter =
            headCharacters > 0 ? static_cast<double>(head.size()) / static_cast<double>(headCharacters) : 1.0;
        const auto size = static_cast<std::int64_t>(bytesPerCharacter * static_cast<double>(text.size()));
        const std::int64_t need = OpeningCost::Estimate(head, size);
        const std::int64_t available = Platform::AvailableMemory();
        if (available >= 0 && need > available) {
            Platform::ShowMessage("Could not paste the data. " + OpeningCost::Refusal(need, available).toStdString() + ".");
            return;
        }
    } catch (const std::bad_alloc&) {
        Platform::ShowMessage(NoMemoryToPaste);
        return;
    }
    const auto read = [text](BesideWork::Run& run) {
        Opened opened;
        try {
            OpeningProgress progress(run);
            TextImport::Table table;
            {
                // The bytes are let go once read, before the model is built.
                const QByteArray bytes = text.toUtf8();
                table = TextImport::ReadBytes(bytes, [&progress](double done) { return progress.Step(readShare * done); });
            }
            if (table.Stopped) return opened;
            opened.Failure = table.Refusal;
            if (opened.Failure.isEmpty()) opened.Built = Built(std::move(table), progress);
        } catch (const std::bad_alloc&) {
            opened = Opened();
            opened.Failure = QString::fromLatin1(NoMemoryToHold);
        }
        return opened;
    };
    const auto land = [this](Opened& opened) {
        if (!opened.Failure.isEmpty()) {
            Platform::ShowMessage("Could not paste the data. " + opened.Failure.toStdString() + ".");
            return;
        }
        if (!opened.Built) return;
        QPointer<DataWindow> window;
        try {
            ShowTable(std::move(*opened.Built), QStringLiteral("Untitled"), QString(), DiskStamp(), window);
            // Pasted data exist nowhere on disk: closing asks before they are lost.
            if (window && window->Model().Observations() > 0) window->MarkEdited();
        } catch (const std::bad_alloc&) {
            DropWindow(window);
            Platform::ShowMessage(NoMemoryToPaste);
        }
    };
    StartOpening<Opened>(QStringLiteral("Pasting the data\u2026"), text.size() >= OpeningBeside::FromBytes, read, land,
                         [](const QString& why) { Platform::ShowMessage("Could not paste the data. " + why.toStdString() + "."); });
}

namespace {

// The busy cursor for the whole of a paste, from before the clipboard's text is taken: taking
// tens of megabytes from another program, judging them and reading them each take seconds,
// and the progress dialog shows only after the first.
class PasteCursor {
public:
    PasteCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~PasteCursor() { QGuiApplication::restoreOverrideCursor(); }
    PasteCursor(const PasteCursor&) = delete;
    PasteCursor& operator=(const PasteCursor&) = delete;
};

} // namespace

DataWindow* App::SheetTakingPaste(const QString& text) const
{
    // A brace list is a whole table (a data window's Copy with Shift): it opens as one.
    const QStringView data = text.startsWith(QChar(0xFEFF)) ? QStringView(text).mid(1) : QStringView(text);
    if (data.startsWith(u'{')) return nullptr;
    // The sheet in front, a cell of it selected: the user pastes into it, as into a spreadsheet.
    if (!front_ || frame_.FrontDocument() != front_ || !front_->TakesPaste()) return nullptr;
    return front_;
}

bool App::_EditPaste_Action()
{
    const PasteCursor busy;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) {
        Platform::Beep();
        return false;
    }
    QString text;
    try {
        // Another program's text arrives as bytes, decoded here.
        text = data->text();
    } catch (const std::bad_alloc&) {
        Platform::ShowMessage(NoMemoryToPaste);
        return false;
    }
    // A program that owns the clipboard may offer empty text: there is nothing to paste.
    if (text.isEmpty()) {
        Platform::Beep();
        return false;
    }
    // A NUL is in no text (it comes with a program's binary data): refused, ringtone or
    // table, as a file holding one is.
    if (text.contains(QChar(u'\0'))) {
        Platform::ShowMessage(NulInPaste);
        return false;
    }
    if (Ringtone::IsRingtone(text)) {
        ImportFromRTTTL(text);
    } else if (DataWindow* sheet = SheetTakingPaste(text)) {
        try {
            sheet->PasteCells(text);
        } catch (const std::bad_alloc&) {
            Platform::ShowMessage(NoMemoryToPaste);
        }
    } else {
        ImportText(text);
    }
    return false;
}

void App::ImportFromRTTTL(const QString& text)
{
    const Ringtone::Tune tune = Ringtone::Parse(text);
    std::vector<std::vector<QString>> columns(3);
    for (const Ringtone::Note& note : tune.Notes) {
        columns[0].push_back(QString::number(note.Number));
        columns[1].push_back(note.Pitch ? QString::number(*note.Pitch) : QString());
        columns[2].push_back(note.Duration ? QString::fromStdString(StringRoutines::EasySigFigs(*note.Duration))
                                           : QString());
    }
    // Notes that no file holds: closing asks before they are lost.
    DataWindow* window = NewDataWindow(DataDocument::FromCells({QStringLiteral("Note"), QStringLiteral("Pitch"), QStringLiteral("Duration")},
                                                               columns, static_cast<int>(tune.Notes.size()), 3, Kept::ConfidencePercent()),
                                       QStringLiteral("80,80,80"), tune.Name, QString(), DiskStamp());
    window->ShowSlice();
    ChangeFrontDataWindow(window);
}

// File > Save, Save As and Edit > Copy of a data window; a save of many cells is written beside
// the window from a snapshot of them, with its progress and Cancel.
#include "data/DataSheetView.h"
#include "data/DataText.h"
#include "data/DataWindow.h"
#include "model/FileFailure.h"
#include "model/OpeningCost.h"
#include "model/SheetModel.h"
#include "data/WindowTitle.h"
#include "beside/BesideWork.h"

#include "platform/Memory.h"
#include "platform/Platform.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/FileWriter.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QVariant>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <limits>
#include <new>

void DataWindow::SetDocument(const QString& file) { SetDocument(file, DiskStamp::Of(file)); }

void DataWindow::SetDocument(const QString& file, const DiskStamp& stamp) { doc_->SetFile(file, stamp); }

namespace {

// The reason a save gives when memory ran out, told apart from the disk's refusals.
constexpr const char* outOfMemory = "There is not enough memory to save it";

// The other program's file a window's data were read from, set by the opening as the
// window's property "sourceFile" (none for a text file or pasted data): never written over;
// Save says the data are saved as text and suggests a .csv beside it.
QString SourceFile(const QObject& window) { return window.property("sourceFile").toString(); }

} // namespace

QString DataWindow::SuggestedFileName() const
{
    const QString& file = doc_->File();
    if (!file.isEmpty()) return QFileInfo(file).fileName();
    // Beside another program's file, under its name as comma-separated text.
    if (const QFileInfo source(SourceFile(*this)); !source.filePath().isEmpty())
        return source.dir().filePath(source.completeBaseName() + QStringLiteral(".csv"));
    const QString name = TitleName(windowTitle());
    return name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive) ? name : name + QStringLiteral(".txt");
}

std::vector<DataWindow*> DataWindow::HoldersOf(const QString& target) const
{
    std::vector<DataWindow*> holders;
    for (DataWindow* other : AppServices::Current().OpenDataWindows())
        if (other != this && SameFile(other->Document(), target)) holders.push_back(other);
    return holders;
}

bool DataWindow::MayWriteOver(const QString& target) const
{
    const std::string name = QFileInfo(target).fileName().toStdString();
    if (!HoldersOf(target).empty())
        return Platform::AskYesNo("The file " + name +
                                  " is open in another window too. Replace it with the data of this window?");
    // Only the window's own file can have changed behind its back; a file chosen in the
    // dialog was confirmed there.
    const DiskStamp now = DiskStamp::Of(target);
    const DiskStamp& stamp = doc_->Stamp();
    if (SameFile(target, doc_->File()) && stamp.Exists && now.Exists && now != stamp)
        return Platform::AskYesNo("The file " + name +
                                  " has changed on disk since this window read or saved it. Replace it with the data of this window?");
    return true;
}

void DataWindow::SaveFile(const QString&, bool saveAs, Saving how)
{
    const QString file = doc_->File();
    QString target = file;
    const QString source = SourceFile(*this);
    const bool fromSource = file.isEmpty() && !source.isEmpty();
    if (fromSource)
        Platform::ShowMessage("The data were read from " + QFileInfo(source).fileName().toStdString() +
                              ", which this program does not write. They are saved as text, comma-separated.");
    if (file.isEmpty() || saveAs) {
        // The dialog starts in the folder of the window's file, when it has one, else where
        // data were saved last.
        const QString name = SuggestedFileName();
        target = Platform::SaveFileDialog(this, Platform::Dialog::SaveData,
                                          file.isEmpty() ? name : QFileInfo(file).dir().filePath(name),
                                          AppServices::Current().TextFileFilter());
        // A cancelled Save As writes nothing, whether or not the window has a file.
        if (target.isEmpty()) return;
    }
    // The file the data came from is never written over with their text.
    if (!source.isEmpty() && SameFile(target, source)) {
        Platform::ShowMessage(FileFailure("save", QFileInfo(target).fileName(),
                                          QStringLiteral("It is the file the data were read from; save them as text under another name")));
        return;
    }
    if (!MayWriteOver(target)) return;
    // The cells as they stand now are written, here or beside the window where they are
    // many; the window may be edited meanwhile. A failed or cancelled save leaves the old
    // file whole and the window as it was (its edits kept, still marked); the window takes
    // the new name only once written.
    // The file is written a block of lines at a time as they are formatted; an allocation
    // that fails all the same fails this save alone.
    // A sort still to land lands first: the file holds the rows as the history stands.
    doc_->SettleSort();
    auto lines = std::make_shared<DataText::SaveLines>(DataText::SheetToSave(*sheet_));
    const DataDocument::SavedPlace place = doc_->Place();
    const auto write = [lines, target](const std::atomic<bool>* stop, const std::function<void(double)>& tell) {
        try {
            return Platform::ReplaceFile(target, [&](QByteArray& block) {
                if (stop && stop->load(std::memory_order_relaxed)) throw Platform::WritingStopped();
                if (tell) tell(lines->Done());
                return lines->Next(block);
            });
        } catch (const std::bad_alloc&) {
            return QString::fromLatin1(outOfMemory);
        }
    };
    if (how == Saving::AtOnce || lines->Cells() < CountBesideFrom) {
        Saved(target, place, write(nullptr, {}));
        return;
    }
    if (!saving_) {
        saving_ = new BesideWork(this);
        // A save quitting waits for that ends unwritten stops the quitting.
        connect(saving_, &BesideWork::Cancelled, this, [this] { TellQuitting(false); });
        connect(saving_, &BesideWork::Failed, this, [this] { TellQuitting(false); });
    }
    saving_->Start<QString>(
        QStringLiteral("Saving %1...").arg(QFileInfo(target).fileName()),
        [write](BesideWork::Run& run) { return write(run.StopFlag(), [&run](double done) { run.Tell({}, done); }); },
        [this, target, place, how](QString& reason) {
            Saved(target, place, reason);
            if (how == Saving::ThenClose) CloseOnceSaved(reason);
            // A Save As taken up on a refusal may be writing now: its landing tells instead.
            if (!saving_->Running()) TellQuitting(reason.isEmpty() || !HasUnsavedEdits());
        });
}

void DataWindow::CloseOnceSaved(const QString& reason)
{
    if (!reason.isEmpty() || HasUnsavedEdits()) return;
    // The user answered Save to this close: it asks nothing more.
    closeAnswered_ = true;
    CloseWindow();
}

void DataWindow::Saved(const QString& target, const DataDocument::SavedPlace& place, const QString& reason)
{
    if (reason == QLatin1String(outOfMemory)) {
        Platform::ShowMessage(FileFailure("save", QFileInfo(target).fileName(),
                                          QStringLiteral("There is not enough memory to save it")));
        return;
    }
    if (!reason.isEmpty()) {
        // What the disk refused (a read-only file or folder, a full disk) may be saved
        // elsewhere: the refusal offers Save As, which asks where, and may be cancelled.
        if (Platform::Offer(FileFailure("save", QFileInfo(target).fileName(), reason) +
                                " Choose Save As to save it under another name or in another folder.",
                            "Save As..."))
            SaveFile(QString(), true);
        return;
    }
    // Another window holding the file now holds data that is nowhere on disk.
    for (DataWindow* holder : HoldersOf(target)) holder->MarkEdited();
    const QString file = doc_->File();
    doc_->SetFile(target, DiskStamp::Of(target));
    if (target != file) setWindowTitle(LiteralTitle(QFileInfo(target).fileName()));
    // The file holds the data as they stood when the save began: an edit made since keeps
    // the window marked.
    doc_->MarkSaved(place);
    UpdateMark();
    AppServices::Current().FileSaved(target);
    AppServices::Current().RefreshMenus();
}

bool DataWindow::_EditCopy_Action()
{
    // The clipboard takes the text whole: a text that would not fit in the memory available
    // (DataText::CopiedText) is given up early, with the sizes.
    const std::int64_t available = Platform::AvailableMemory();
    const std::int64_t most = available < 0 ? std::numeric_limits<std::int64_t>::max() : available;
    const Platform::ModifierKeys keys = Platform::Modifiers();
    // A range selected is copied alone, as TAB text; nothing selected, or everything, copies
    // the whole sheet.
    const SheetSelection::Selection selected = dataBox_->Selected();
    const bool range = !selected.Blocks.empty() && !SheetSelection::All(selected);
    try {
        DataText::CopiedText copied =
            range ? DataText::RangeText(*sheet_, SheetSelection::CoveredRows(selected), SheetSelection::CoveredColumns(selected), most)
                  : DataText::CopyText(*sheet_, model_->Sliced(), keys.Shift, keys.Option, most);
        if (copied.RefusedBytes > 0) {
            Platform::ShowMessage("Could not copy the data. " + OpeningCost::Refusal(copied.RefusedBytes, available).toStdString() + ".");
            return false;
        }
        QGuiApplication::clipboard()->setText(copied.Text);
    } catch (const std::bad_alloc&) {
        Platform::ShowMessage("Could not copy the data. There is not enough memory to copy it.");
    }
    return false;
}

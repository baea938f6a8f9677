// File > Save Session and the opening of a session file: every document and window open
// written into one file (session/SessionArchive.h; beside the frame where the tables are large) and brought back as they were: each
// document as a data window with its own choices, each window through the path its menu
// command takes, taking the choices it stated and its frame's place and size.
#include "app/App.h"

#include "app/FileTypes.h"
#include "app/MainFrame.h"
#include "app/OpeningBeside.h"
#include "app/OpeningProgress.h"
#include "data/CutWindow.h"
#include "data/DataText.h"
#include "data/DataWindow.h"
#include "data/LabelWindow.h"
#include "data/WindowPlacement.h"
#include "data/WindowTitle.h"
#include "model/DiskStamp.h"
#include "model/FileFailure.h"
#include "model/SheetModel.h"
#include "platform/qt/FileDialogs.h"
#include "session/SessionArchive.h"
#include "beside/BesideWork.h"
#include "windowkit/ChildWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>

#include <algorithm>
#include <memory>
#include <new>

namespace {

// The property holding the name of the command that opened a window: what a session keeps
// as the window's kind.
constexpr const char* kindProperty = "sessionKind";

constexpr qint64 nanosecondsPerMillisecond = 1000000;

// The frame that is moved and sized: a document's MDI frame, else the window itself.
QWidget* FrameOf(QWidget& window)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    return frame ? static_cast<QWidget*>(frame) : &window;
}

// The data window whose document a session keeps: null for any other window, and for one
// closing or of no columns, which holds nothing to keep.
DataWindow* KeptData(QWidget* window)
{
    auto* data = qobject_cast<DataWindow*>(window);
    return data && !data->IsClosing() && data->Doc().Sheet().ColumnCount() > 0 ? data : nullptr;
}

// The window a session keeps as the command that opened it made it, stating its choices;
// null for any other window.
const DocumentWindow* KeptOpened(const QWidget* window)
{
    if (window->property(kindProperty).toString().isEmpty()) return nullptr;
    return dynamic_cast<const DocumentWindow*>(window);
}

// The document's state as its table in the session holds its columns: a column the file
// leaves out (the program's own residuals) leaves out its type and order, and a condition, a
// colouring or the counts on it go.
DocumentState SavedState(const DataDocument& document, const std::vector<int>& saved)
{
    const DocumentState whole = StateOf(document);
    // Sheet column (from 1) -> its place in the table (from 1), 0 where left out.
    std::vector<int> place(whole.Columns.size() + 1, 0);
    for (std::size_t k = 0; k < saved.size(); ++k) place[static_cast<std::size_t>(saved[k]) + 1] = static_cast<int>(k) + 1;
    const auto placed = [&place](int column) {
        return column >= 1 && static_cast<std::size_t>(column) < place.size() ? place[static_cast<std::size_t>(column)] : 0;
    };
    DocumentState state;
    for (int c : saved) state.Columns.push_back(whole.Columns[static_cast<std::size_t>(c)]);
    for (SliceCondition condition : whole.Slice) {
        condition.Column = placed(condition.Column);
        if (condition.Column > 0) state.Slice.push_back(std::move(condition));
    }
    state.Colour = placed(whole.Colour);
    state.Counts = placed(whole.Counts);
    state.ConfidencePercent = whole.ConfidencePercent;
    return state;
}

// The data window's legend and slice windows as the session keeps them (a slice window by
// its condition's place in the state kept; one whose condition the session leaves out goes
// with it), each beside the window for its place in the stacking.
void KeepFloating(const DataWindow& data, int document, const DocumentState& kept,
                  std::vector<std::pair<const FloatingWindow*, Session::Floating>>& floating)
{
    for (const FloatingWindow* window : FloatingWindow::BackToFront(data.FloatingWindows())) {
        Session::Floating one;
        one.Document = document;
        one.Place = window->frameGeometry();
        if (const auto* slice = qobject_cast<const CutWindow*>(window)) {
            const auto found = std::find_if(kept.Slice.begin(), kept.Slice.end(),
                                            [slice](const SliceCondition& condition) { return condition.Id == slice->Id(); });
            if (found == kept.Slice.end()) continue;
            one.Legend = false;
            one.Slice = static_cast<int>(found - kept.Slice.begin()) + 1;
        } else if (window != data.ColourLabels().data()) {
            continue;
        }
        floating.emplace_back(window, one);
    }
}

// The window a session's floating window names, null when its document did not open it.
FloatingWindow* FloatingOf(const DataWindow& data, const Session::Floating& kept)
{
    if (kept.Legend) return data.ColourLabels().data();
    const auto& slices = data.Slices();
    return kept.Slice >= 1 && static_cast<std::size_t>(kept.Slice) < slices.size() ? slices[static_cast<std::size_t>(kept.Slice)].data()
                                                                                   : nullptr;
}

} // namespace

void App::KeepKind(QWidget& window, const QString& kind) { window.setProperty(kindProperty, kind); }

bool App::SessionKeepsAny() const
{
    const QList<QWidget*> windows = frame_.DocumentsFrontToBack();
    return std::any_of(windows.begin(), windows.end(),
                       [](QWidget* window) { return KeptData(window) || KeptOpened(window); });
}

bool App::_FileSaveSession_Action()
{
    QList<QWidget*> windows = frame_.DocumentsFrontToBack();
    // Back to front, so that reopening them in order stacks them as they were.
    std::reverse(windows.begin(), windows.end());
    Session::Manifest manifest;
    std::vector<const SheetModel*> sheets;
    std::vector<const DataDocument*> documents;
    std::vector<std::pair<const FloatingWindow*, Session::Floating>> floating;
    for (QWidget* window : windows) {
        DataWindow* data = KeptData(window);
        if (!data) continue;
        // The rows as the history stands: a sort still to land lands first.
        data->SettleSort();
        const DataDocument& document = data->Doc();
        Session::Document kept;
        kept.Table = Session::TableEntry(static_cast<int>(documents.size()));
        kept.File = document.File();
        if (!kept.File.isEmpty() && document.Stamp().Exists) {
            kept.FileSize = document.Stamp().Size;
            kept.FileModified = document.Stamp().ModifiedNanoseconds / nanosecondsPerMillisecond;
        }
        kept.Title = TitleName(data->windowTitle());
        kept.Unsaved = data->HasUnsavedEdits();
        kept.State = SavedState(document, DataText::SavedColumns(document.Sheet()));
        kept.Place = FrameOf(*data)->geometry();
        KeepFloating(*data, static_cast<int>(manifest.Documents.size()), kept.State, floating);
        manifest.Documents.push_back(std::move(kept));
        sheets.push_back(&document.Sheet());
        documents.push_back(&document);
    }
    // The floating windows of every document, back to front across them all.
    std::stable_sort(floating.begin(), floating.end(),
                     [](const auto& a, const auto& b) { return a.first->Stacked() < b.first->Stacked(); });
    for (const auto& one : floating) manifest.Floating.push_back(one.second);
    for (QWidget* window : windows) {
        const DocumentWindow* stating = KeptOpened(window);
        if (!stating) continue;
        Session::Window kept;
        kept.Kind = window->property(kindProperty).toString();
        if (const auto* child = qobject_cast<const ChildWindow*>(window)) {
            // A window whose data have gone shows nothing to keep.
            const DataSource* source = child->Data();
            const auto found = source ? std::find(documents.begin(), documents.end(), &source->Doc()) : documents.end();
            if (found == documents.end()) continue;
            kept.Document = static_cast<int>(found - documents.begin());
        }
        kept.Choices = stating->Choices();
        kept.Place = FrameOf(*window)->geometry();
        manifest.Windows.push_back(std::move(kept));
    }
    // The dialog of data saves: a session is kept where the data are.
    const QString extension = FileTypes::SessionFile().Extensions.front();
    QString path = Platform::SaveFileDialog(&frame_, Platform::Dialog::SaveData, QStringLiteral("Session") + extension,
                                            FileTypes::DialogFilter(FileTypes::SessionFile()));
    if (path.isEmpty()) return false;
    if (!FileTypes::IsSessionFile(path)) path += extension;
    const QString name = QFileInfo(path).fileName();
    // The tables as they stand now are written, here or beside the frame where they are
    // many (with progress and Cancel, which leaves the file as it was); the windows may be
    // edited meanwhile.
    auto taken = std::make_shared<std::vector<DataText::SavedSheet>>();
    double cells = 0;
    for (const SheetModel* sheet : sheets) {
        taken->push_back(DataText::SheetToSave(*sheet));
        cells += static_cast<double>(taken->back().Rows) * static_cast<double>(taken->back().Columns.size());
    }
    const auto write = [path, manifest = std::move(manifest), taken](const TextImport::Progress& progress) {
        try {
            return Session::Write(path, manifest, std::move(*taken), progress);
        } catch (const std::bad_alloc&) {
            return QStringLiteral("There is not enough memory to save it");
        }
    };
    const auto written = [this, path, name](const QString& reason) {
        if (!reason.isEmpty()) Platform::ShowMessage(FileFailure("save", name, reason));
        else RememberFile(QFileInfo(path).absoluteFilePath());
    };
    if (cells < DataWindow::CountBesideFrom) {
        written(write({}));
        return false;
    }
    if (!sessionSaving_) sessionSaving_ = new BesideWork(&frame_);
    sessionSaving_->Start<QString>(
        QStringLiteral("Saving %1...").arg(name),
        [write](BesideWork::Run& run) {
            return write([&run](double done) {
                run.Tell({}, done);
                return !run.Stopped();
            });
        },
        [written](QString& reason) { written(reason); });
    return false;
}

void App::OpenSession(const QByteArray& name)
{
    const QFileInfo file(QFile::decodeName(name));
    // The whole file is read and checked, and every table built (beside the window thread
    // when large), before any window is made: a file refused, or a reading cancelled, leaves
    // nothing behind but the message.
    const auto read = [name](BesideWork::Run& run) {
        auto reading = std::make_shared<Session::Reading>();
        try {
            OpeningProgress progress(run);
            *reading = Session::Read(name, [&progress](double done) { return progress.Step(done); });
        } catch (const std::bad_alloc&) {
            reading = nullptr;
        }
        return reading;
    };
    const auto land = [this, name, file](std::shared_ptr<Session::Reading>& reading) {
        const auto outOfMemory = [&file] {
            Platform::ShowMessage(FileFailure("read", file.fileName(), QStringLiteral("There is not enough memory to open it")));
        };
        if (!reading) {
            outOfMemory();
            return;
        }
        if (reading->Stopped) return;
        if (!reading->Failure.isEmpty()) {
            Platform::ShowMessage(FileFailure("read", file.fileName(), reading->Failure));
            return;
        }
        std::vector<QPointer<QWidget>> opened;
        try {
            if (QFile::encodeName(QFile::decodeName(name)) == name) RememberFile(file.absoluteFilePath());
            const QStringList leftOut = ShowSession(*reading, opened);
            if (!leftOut.isEmpty())
                Platform::ShowMessage("Not everything in the session " + file.fileName().toStdString() +
                                      " could be opened as it was saved.\n\n" + leftOut.join(u'\n').toStdString());
        } catch (const std::bad_alloc&) {
            // What was opened of it goes again, nothing of it the user's yet; every other window
            // stays as it was.
            for (auto window = opened.rbegin(); window != opened.rend(); ++window) {
                if (auto* data = qobject_cast<DataWindow*>(window->data())) DropWindow(data);
                else if (*window) CloseWithFrame(**window);
            }
            outOfMemory();
        }
    };
    const QString fileName = file.fileName();
    StartOpening<std::shared_ptr<Session::Reading>>(
        QStringLiteral("Opening %1\u2026").arg(fileName), file.size() >= OpeningBeside::FromBytes, read, land,
        [fileName](const QString& why) { Platform::ShowMessage(FileFailure("read", fileName, why)); });
}

std::optional<CommandTable::Effect> App::SessionKindOf(const QString& kind) const
{
    if (SessionKinds)
        if (std::optional<CommandTable::Effect> effect = SessionKinds(kind)) return effect;
    const CommandTable::Entry* entry = CommandTable::Find(kind.toStdString());
    if (!entry || !entry->command) return std::nullopt;
    return entry->does;
}

QStringList App::ShowSession(Session::Reading& reading, std::vector<QPointer<QWidget>>& opened)
{
    QStringList leftOut;
    const auto place = [](QWidget& window, const QRect& frame) {
        if (frame.isEmpty()) return;
        FrameOf(window)->setGeometry(frame);
        WindowPlacement::KeepInside(window);
    };
    std::vector<QPointer<DataWindow>> data;
    const std::vector<Session::Document>& documents = reading.Manifest.Documents;
    for (std::size_t i = 0; i < documents.size(); ++i) {
        const Session::Document& kept = documents[i];
        const DiskStamp stamp = kept.File.isEmpty() ? DiskStamp() : DiskStamp::Of(kept.File);
        // The data are the file's only while the file is as it was when the session was saved.
        const bool asFile = stamp.Exists && stamp.Size == kept.FileSize &&
                            stamp.ModifiedNanoseconds / nanosecondsPerMillisecond == kept.FileModified;
        const QString widths = reading.Tables[i].Widths;
        const bool unsaved = kept.Unsaved || (!kept.File.isEmpty() && !asFile);
        DataWindow* window = NewDataWindow(DataDocument::FromSession(std::move(reading.Tables[i]), kept.State, unsaved), widths,
                                           kept.Title, kept.File, stamp);
        opened.emplace_back(window);
        // Placed before its legend and slice windows open beside it: placed after, it would
        // carry the legend along past the screen's edge.
        place(*window, kept.Place);
        window->ShowSlice();
        ChangeFrontDataWindow(window);
        data.emplace_back(window);
    }
    for (const Session::Window& kept : reading.Manifest.Windows) {
        const std::optional<CommandTable::Effect> effect = SessionKindOf(kept.Kind);
        const auto* child = effect ? std::get_if<CommandTable::OpensChild>(&*effect) : nullptr;
        const auto* independent = effect ? std::get_if<CommandTable::OpensIndependent>(&*effect) : nullptr;
        QWidget* window = nullptr;
        if (child && kept.Document && data[static_cast<std::size_t>(*kept.Document)]) {
            ChangeFrontDataWindow(data[static_cast<std::size_t>(*kept.Document)]);
            QStringList missed;
            ChildWindow* made = OpenChildWindow(child->Create, kept.Choices, missed);
            // Each window names itself in what it could not take.
            leftOut << missed;
            if (!made) leftOut << QStringLiteral("A window \"%1\" could not be opened on its data.").arg(kept.Kind);
            window = made;
        } else if (independent && !kept.Document) {
            window = OpenIndependentWindow(independent->Create);
            if (auto* stating = dynamic_cast<DocumentWindow*>(window))
                leftOut << stating->TakeChoices(kept.Choices);
        } else {
            leftOut << QStringLiteral("A window of the kind \"%1\", which this version of the program does not open, was left out.").arg(kept.Kind);
        }
        if (!window) continue;
        opened.emplace_back(window);
        KeepKind(*window, kept.Kind);
        place(*window, kept.Place);
    }
    // The floating windows last, where they stood and back to front: the data windows' own
    // placing and opening moved them along or beside them.
    for (const Session::Floating& kept : reading.Manifest.Floating)
        if (const DataWindow* owner = data[static_cast<std::size_t>(kept.Document)])
            if (FloatingWindow* window = FloatingOf(*owner, kept)) window->Reopen(kept.Place.topLeft());
    RefreshMenus();
    return leftOut;
}

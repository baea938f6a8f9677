// The application's menu handlers: the windows each command opens and the confidence level.
#include "app/AboutWindow.h"
#include "app/App.h"
#include "app/LicenseWindow.h"
#include "app/OpeningWatch.h"
#include "app/WindowCommands.h"
#include "data/ChildWindow.h"
#include "data/DataWindow.h"
#include "data/LabelWindow.h"
#include "plot/PictureCopy.h"

#include <QDialog>

namespace {

// Shows a sheet centred over its data window, modal to the window that holds it. The
// sheet belongs to the frame, not to the data window, so that the data window never
// deletes it while being destroyed itself.
void showSheet(QWidget* sheet, DataWindow& dataWindow)
{
    sheet->setParent(dataWindow.window(), Qt::Dialog);
    sheet->setWindowModality(Qt::WindowModal);
    const QPoint centre = dataWindow.mapToGlobal(dataWindow.rect().center());
    sheet->move(centre - QPoint(sheet->width() / 2, sheet->height() / 2));
    if (auto* dialog = qobject_cast<QDialog*>(sheet)) dialog->open();
    else sheet->show();
}

} // namespace

void App::AddHandler(const QString& item, std::function<bool()> handler) { handlers_.insert(item, std::move(handler)); }

void App::_ApplicationAddMenuHandlers()
{
    AddHandler(QStringLiteral("FileOpen"), [this] { return _FileOpen_Action(); });
    AddHandler(QStringLiteral("EditPaste"), [this] { return _EditPaste_Action(); });
    AddHandler(QStringLiteral("AppleAboutTavrin"), [this] { return _AppleAboutTavrin_Action(); });
    AddHandler(QStringLiteral("EditCopyLegend"), [this] { return _EditCopyLegend_Action(); });
    if (WindowCommands::SliceWindow()) AddHandler(QStringLiteral("EditSlice"), [this] { return _EditSlice_Action(); });

    const char* const confidenceItems[] = {"Confidence", "Confidence1", "Confidence2"};
    const char* const levels[] = {"90%", "95%", "99%"};
    for (int i = 0; i < 3; ++i) {
        const QString level = QString::fromLatin1(levels[i]);
        AddHandler(QString::fromLatin1(confidenceItems[i]), [this, level] {
            if (!front_) return false;
            front_->ConfidenceLevel = level;
            front_->UpdateChildren();
            return false;
        });
    }

    for (const auto& command : WindowCommands::Children()) {
        if (!command.Create) continue;
        AddHandler(QString::fromLatin1(command.Item), [this, create = command.Create] {
            OpenChildWindow(create);
            return false;
        });
    }
    for (const auto& command : WindowCommands::Independent()) {
        if (!command.Create) continue;
        AddHandler(QString::fromLatin1(command.Item), [create = command.Create] {
            bool closed = false;
            OpenWindow<QWidget>(create, closed);
            return false;
        });
    }
    for (const auto& command : WindowCommands::Sheets()) {
        if (!command.Window.Create) continue;
        AddHandler(QString::fromLatin1(command.Window.Item),
                   [this, create = command.Window.Create, off = command.ColoursAndSlicesOff] {
                       OpenSheet(create, off);
                       return false;
                   });
    }
}

void App::OpenChildWindow(const std::function<ChildWindow*()>& create)
{
    bool closed = false;
    ChildWindow* child = OpenWindow<ChildWindow>(create, closed);
    // A window that closed itself while opening has said why; it is not registered.
    if (!closed) CreateWindow(child);
}

void App::OpenSheet(const std::function<ChildWindow*()>& create, bool coloursAndSlicesOff)
{
    QPointer<DataWindow> dataWindow = front_;
    if (!dataWindow) return;
    if (coloursAndSlicesOff) {
        dataWindow->ColoursOff();
        dataWindow->SlicesOff();
    }
    bool closed = false;
    ChildWindow* sheet = OpenWindow<ChildWindow>(create, closed);
    if (sheet && dataWindow) showSheet(sheet, *dataWindow);
}

bool App::_AppleAboutTavrin_Action()
{
    const auto assistant = WindowCommands::Assistant();
    if (Platform::Modifiers().Option && assistant) {
        bool closed = false;
        OpenWindow<QWidget>(assistant, closed);
        return false;
    }
    auto* about = new AboutWindow();
    connect(about, &AboutWindow::LicenceRequested, this, &App::OpenLicence);
    ShowDocumentWindow(about);
    return false;
}

void App::OpenLicence() { ShowDocumentWindow(new LicenseWindow()); }

bool App::_EditSlice_Action()
{
    bool closed = false;
    QWidget* slice = OpenWindow<QWidget>(WindowCommands::SliceWindow(), closed);
    if (!slice && !closed) Platform::ShowMessage("Could not open slice window.");
    return false;
}

bool App::_EditCopyLegend_Action()
{
    // The legend of the front data window, whichever window is in front.
    if (front_ && front_->ColourLabels && front_->ColourLabels->Plot) Graphs::CopyPicture(*front_->ColourLabels->Plot);
    return false;
}

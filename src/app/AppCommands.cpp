// The application's menu handlers: the windows each command opens and the confidence level.
#include "app/AboutWindow.h"
#include "app/App.h"
#include "app/LicenseWindow.h"
#include "app/MenuLayout.h"
#include "app/WindowCommands.h"
#include "data/CutWindow.h"
#include "data/DataWindow.h"
#include "data/LabelWindow.h"
#include "plot/PictureCopy.h"
#include "windowkit/ChildWindow.h"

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

    for (const MenuLayout::ConfidenceItem& item : MenuLayout::ConfidenceItems()) {
        AddHandler(QString::fromLatin1(item.name), [this, level = QString::fromLatin1(item.level)] {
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
        AddHandler(QString::fromLatin1(command.Item), [this, create = command.Create] {
            OpenIndependentWindow(create);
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

DataWindow* App::FrontDataWindowOrSay()
{
    if (!front_) Platform::ShowMessage("Could not get front data window.");
    return front_;
}

ChildWindow* App::OpenChildWindow(const WindowCommands::ChildFactory& create)
{
    DataWindow* data = FrontDataWindowOrSay();
    if (!data) return nullptr;
    ChildWindow* child = create(*data);
    if (!child) {
        Platform::ShowMessage("Could not create window.");
        return nullptr;
    }
    child->Open();
    // A window that closed at opening is not registered, so no broadcast reaches it.
    if (child->OpenRefused()) {
        delete child;
        return nullptr;
    }
    CreateWindow(*data, *child);
    ShowDocumentWindow(child);
    return child;
}

ChildWindow* App::OpenSheet(const WindowCommands::ChildFactory& create, bool coloursAndSlicesOff)
{
    QPointer<DataWindow> data = FrontDataWindowOrSay();
    if (!data) return nullptr;
    if (coloursAndSlicesOff) {
        data->ColoursOff();
        data->SlicesOff();
    }
    if (!data) return nullptr;
    ChildWindow* sheet = create(*data);
    if (!sheet) return nullptr;
    sheet->Open();
    showSheet(sheet, *data);
    return sheet;
}

QWidget* App::OpenIndependentWindow(const WindowCommands::WindowFactory& create)
{
    QWidget* window = create();
    if (window) ShowDocumentWindow(window);
    return window;
}

bool App::_AppleAboutTavrin_Action()
{
    const auto assistant = WindowCommands::Assistant();
    if (Platform::Modifiers().Option && assistant) {
        OpenIndependentWindow(assistant);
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
    DataWindow* data = FrontDataWindowOrSay();
    if (!data) return false;
    CutWindow* slice = WindowCommands::SliceWindow()(*data);
    if (!slice) Platform::ShowMessage("Could not open slice window.");
    else slice->show();
    return false;
}

bool App::_EditCopyLegend_Action()
{
    // The legend of the front data window, whichever window is in front.
    if (front_ && front_->ColourLabels && front_->ColourLabels->Plot) Graphs::CopyPicture(*front_->ColourLabels->Plot);
    return false;
}

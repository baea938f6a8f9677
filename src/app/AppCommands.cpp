// The application's side of the menu commands: running what the command table says an item
// does, the ways a command opens a window, and the application's own handlers.
#include "app/AboutWindow.h"
#include "app/App.h"
#include "app/LicenseWindow.h"
#include "app/MainFrame.h"
#include "app/CommandTable.h"
#include "data/CutWindow.h"
#include "data/DataWindow.h"
#include "data/LabelWindow.h"
#include "data/WindowPlacement.h"
#include "plot/PictureCopy.h"
#include "windowkit/ChildWindow.h"

#include <QDialog>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

// Shows a sheet centred over its data window, inside the frame's document area, modal to
// the window that holds it. The sheet belongs to the frame, not to the data window, so
// that the data window never deletes it while being destroyed itself.
void showSheet(QWidget* sheet, DataWindow& dataWindow)
{
    sheet->setParent(dataWindow.window(), Qt::Dialog);
    sheet->setWindowModality(Qt::WindowModal);
    const QPoint centre = dataWindow.mapToGlobal(dataWindow.rect().center());
    sheet->move(centre - QPoint(sheet->width() / 2, sheet->height() / 2));
    // Over its data window as far as the frame's document area allows.
    WindowPlacement::KeepInside(*sheet);
    if (auto* dialog = qobject_cast<QDialog*>(sheet)) dialog->open();
    else sheet->show();
    // Placed again with the decoration it has once shown.
    WindowPlacement::KeepInside(*sheet);
    // The sheet takes the keyboard as it opens (Return and Escape press its buttons): the
    // frame it blocks would otherwise hold the focus until the sheet is clicked.
    sheet->activateWindow();
}

} // namespace

bool App::HasHandler(const QString& item) const
{
    using namespace CommandTable;
    const Entry* command = Find(item.toStdString());
    if (!command) return false;
    const Effect& does = command->does;
    return std::holds_alternative<OpensChild>(does) || std::holds_alternative<OpensSheet>(does) ||
           std::holds_alternative<OpensIndependent>(does) || std::holds_alternative<RunsOnApp>(does) ||
           std::holds_alternative<RunsOnData>(does) || std::holds_alternative<SetsConfidence>(does);
}

void App::Run(const CommandTable::Entry& command)
{
    using namespace CommandTable;
    const Effect& does = command.does;
    // A window a command opens keeps the command's name: a session reopens it by that.
    if (const auto* child = std::get_if<OpensChild>(&does)) {
        if (ChildWindow* opened = OpenChildWindow(child->Create)) KeepKind(*opened, QString::fromLatin1(command.name));
    } else if (const auto* sheet = std::get_if<OpensSheet>(&does)) {
        OpenSheet(sheet->Create, sheet->ColoursAndSlicesOff);
    } else if (const auto* window = std::get_if<OpensIndependent>(&does)) {
        if (QWidget* opened = OpenIndependentWindow(window->Create)) KeepKind(*opened, QString::fromLatin1(command.name));
    }
    else if (const auto* handler = std::get_if<RunsOnApp>(&does))
        (this->*handler->Run)();
    else if (const auto* handler = std::get_if<RunsOnData>(&does)) {
        if (DataWindow* data = FrontDataWindowOrSay()) (data->*handler->Run)();
    }
    else if (const auto* level = std::get_if<SetsConfidence>(&does))
        SetConfidenceLevel(level->Percent);
}

void App::SetConfidenceLevel(int percent)
{
    if (!front_) return;
    front_->SetConfidenceLevel(percent);
    // Data opened later start at the level chosen last.
    Kept::SetConfidencePercent(percent);
}

DataWindow* App::FrontDataWindowOrSay()
{
    if (!front_) Platform::ShowMessage("Could not get front data window.");
    return front_;
}

ChildWindow* App::OpenChildWindow(const CommandTable::ChildFactory& create) { return OpenChild(create, nullptr, nullptr); }

ChildWindow* App::OpenChildWindow(const CommandTable::ChildFactory& create, const QJsonObject& choices, QStringList& leftOut)
{
    return OpenChild(create, &choices, &leftOut);
}

ChildWindow* App::OpenChild(const CommandTable::ChildFactory& create, const QJsonObject* choices, QStringList* leftOut)
{
    DataWindow* data = FrontDataWindowOrSay();
    if (!data) return nullptr;
    ChildWindow* child = create(*data);
    if (!child) {
        Platform::ShowMessage("Could not create window.");
        return nullptr;
    }
    // In its frame before it computes, so that it draws at the size it shows at.
    QPointer<QMdiSubWindow> placed = frame_.PlaceDocument(child);
    if (choices && leftOut) leftOut->append(child->Open(*choices));
    else child->Open();
    // A window that closed at opening is not registered, so no broadcast reaches it.
    if (child->OpenRefused()) {
        delete placed.data(); // and the window with it
        return nullptr;
    }
    child->Register();
    ShowDocumentWindow(child);
    return child;
}

ChildWindow* App::OpenSheet(const CommandTable::ChildFactory& create, bool coloursAndSlicesOff)
{
    QPointer<DataWindow> data = FrontDataWindowOrSay();
    if (!data) return nullptr;
    // Switching the colouring and slices off is part of the change the sheet makes.
    if (coloursAndSlicesOff) data->PrefaceSheet();
    if (!data) return nullptr;
    ChildWindow* sheet = create(*data);
    if (!sheet) {
        data->EndSheetPreface();
        return nullptr;
    }
    if (coloursAndSlicesOff) connect(sheet, &QObject::destroyed, data, [data] { data->EndSheetPreface(); });
    sheet->Open();
    showSheet(sheet, *data);
    return sheet;
}

QWidget* App::OpenIndependentWindow(const CommandTable::WindowFactory& create)
{
    QWidget* window = create();
    if (window) ShowDocumentWindow(window);
    return window;
}

bool App::_AppleAboutTavrin_Action()
{
    const auto assistant = CommandTable::Assistant();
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
    CutWindow* slice = CommandTable::SliceWindow()(*data);
    if (!slice) Platform::ShowMessage("Could not open slice window.");
    else slice->show();
    return false;
}

bool App::_EditUndo_Action()
{
    if (front_) front_->Undo();
    return false;
}

bool App::_EditRedo_Action()
{
    if (front_) front_->Redo();
    return false;
}

bool App::_EditCopyLegend_Action()
{
    // The legend of the front data window, whichever window is in front.
    if (front_ && front_->ColourLabels() && front_->ColourLabels()->Plot()) Graphs::CopyPicture(*front_->ColourLabels()->Plot());
    return false;
}

// The data window as the user meets it: the frame and its sheet, in-place edits, the
// contextual click, the window's own menu handlers, its width rules and its part in the
// front-data-window role.
#include "data/DataWindow.h"

#include "beside/BesideWork.h"
#include "data/CutWindow.h"
#include "data/DataSheetView.h"
#include "data/EditColourMenuItem.h"
#include "data/LabelWindow.h"
#include "document/DocumentList.h"
#include "document/CellEdit.h"
#include "model/Reordering.h"
#include "model/SheetModel.h"

#include "data/WindowPlacement.h"
#include "data/WindowTitle.h"
#include "numerics/Arrays.h"
#include "platform/Platform.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using Arrays::At;

DataWindow::DataWindow(QWidget* parent) : DataWindow(std::make_shared<DataDocument>(), {}, parent) {}

DataWindow::DataWindow(std::shared_ptr<DataDocument> document, const QString& widths, QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Untitled"));
    resize(385, 385);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Bind(std::move(document));
    if (!widths.isEmpty()) dataBox_->SetColumnWidths(widths);
    // The open event: the new window is the front data window by direct assignment.
    AppServices::Current().SetFrontDataWindow(this);
    currentLeft_ = x();
    currentTop_ = y();
}

void DataWindow::Bind(std::shared_ptr<DataDocument> document)
{
    // The document shown before stays until the sheet view shows the new one's sheet.
    const std::shared_ptr<DataDocument> before =
        std::exchange(document_, AppServices::Current().Documents().Open(std::move(document)));
    if (before) {
        before->RemoveView(*this);
        if (before->ViewCount() == 0) AppServices::Current().Documents().Close(*before);
    }
    doc_ = document_.get();
    model_ = &doc_->Model();
    sorts_.clear();
    // The document hands its sheet over (ShowSheet), which the sheet view then shows.
    doc_->AddView(*this);
    UpdateMark();
}

void DataWindow::ShowSheet(SheetModel& sheet)
{
    sheet_ = &sheet;
    sheet.RowColour = [this](int row) {
        const ::Colour c = ObservationColour(row + 1);
        return QColor(c.Red, c.Green, c.Blue);
    };
    sheet.Typed = [this](int row, int column, const QString& text) { DataBox_CellTyped(row, column, text); };
    // A window that showed another document keeps its sheet view, which shows this sheet now.
    if (dataBox_) {
        dataBox_->ShowSheet(&sheet);
        return;
    }
    dataBox_ = new DataSheetView(&sheet, this);
    layout()->addWidget(dataBox_);
    connect(dataBox_, &DataSheetView::SortColumn, this, &DataWindow::DataBox_SortColumn);
    // The window grows with its columns, as when a column is added.
    connect(dataBox_, &DataSheetView::ColumnWidened, this, &DataWindow::UpdateWidth);
    connect(dataBox_, &DataSheetView::ContextClick, this, [](const QPoint& at) {
        if (QMenu* menu = AppServices::Current().EditColour()) menu->popup(at);
    });
    connect(dataBox_, &DataSheetView::HeadingContextClick, this, [this](int column, const QPoint& at) {
        QMenu* menu = HeadingMenu(column);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    });
}

DataWindow::~DataWindow()
{
    if (AppServices::Current().FrontDataWindow() == this) AppServices::Current().SetFrontDataWindow(nullptr);
    // Children that are Qt children of this window are deleted after this body has run;
    // they must not reach back into the half-destroyed window.
    doc_->LetFollowersGo();
    // The legend and the slice windows are windows of their own that show this window's
    // colouring and slice: deleted with it, as closing it closes them.
    if (LabelWindow* legend = std::exchange(colourLabels_, nullptr)) {
        legend->Detach();
        delete legend;
    }
    for (const QPointer<CutWindow>& slice : std::exchange(slices_, {nullptr})) delete slice.data();
    // The view goes before the sheet it shows, which the document owns.
    delete dataBox_;
    dataBox_ = nullptr;
    doc_->RemoveView(*this);
    // The last view has closed (asked first): the document closes, once this window lets
    // go of it.
    if (doc_->ViewCount() == 0) AppServices::Current().Documents().Close(*doc_);
}

QWidget* DataWindow::Frame()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) return sub;
    return this;
}

void DataWindow::DataBox_CellTyped(int row, int column, const QString& text)
{
    // A sort still to land lands first; the text goes to the row the user typed it in, as
    // it was shown, now moved.
    if (const std::vector<int> moved = doc_->SettleSort(); row >= 0 && row < static_cast<int>(moved.size()))
        row = Reordering::Inverse(moved)[static_cast<std::size_t>(row)];
    // The edit writes the cell; the slice, the colours and every following window follow.
    CellEdit::Type(*doc_, *this, row, column, text);
}

void DataWindow::MarkEdited()
{
    doc_->MarkNowhereOnDisk();
    UpdateMark();
    AppServices::Current().RefreshMenus();
}

void DataWindow::SetModified(bool modified)
{
    setWindowModified(modified);
    if (QWidget* frame = Frame(); frame != this) frame->setWindowModified(modified);
}

bool DataWindow::FinishEdit()
{
    if (dataBox_->FinishEdit()) return true;
    // The refused text is shown where it was typed.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(Frame()); sub && sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
    return false;
}

void DataWindow::Save(bool saveAs, Saving how)
{
    if (!FinishEdit()) return;
    SaveFile(windowTitle(), saveAs, how);
    // Only a save that wrote the file lowers the mark; the edits are then on disk.
    UpdateMark();
}

DocumentWindow::CloseAnswer DataWindow::AskBeforeClosing(bool atOnce, std::function<void(bool saved)> saved)
{
    TellQuitting(false);
    const CloseAnswer answer = AskAboutUnsavedEdits(atOnce ? Saving::AtOnce : Saving::AsUsual);
    if (answer == CloseAnswer::SavesFirst) quitting_ = std::move(saved);
    return answer;
}

DocumentWindow::CloseAnswer DataWindow::AskAboutUnsavedEdits(Saving how)
{
    closeAnswered_ = false;
    if (!FinishEdit()) return CloseAnswer::Stays;
    closeAnswered_ = true;
    // Another view still shows the document: nothing is lost with this one.
    if (!HasUnsavedEdits() || doc_->ViewCount() > 1) return CloseAnswer::Closes;
    const std::string question = "Save changes to " + TitleName(windowTitle()).toStdString() + "?";
    switch (Platform::AskToSave(question)) {
    case Platform::SaveAnswer::Save:
        Save(false, how);
        closeAnswered_ = !HasUnsavedEdits();
        if (closeAnswered_) return CloseAnswer::Closes;
        return saving_ && saving_->Running() ? CloseAnswer::SavesFirst : CloseAnswer::Stays;
    case Platform::SaveAnswer::DontSave:
        return CloseAnswer::Closes;
    case Platform::SaveAnswer::Cancel:
        break;
    }
    closeAnswered_ = false;
    return CloseAnswer::Stays;
}

void DataWindow::TellQuitting(bool saved)
{
    if (auto tell = std::exchange(quitting_, nullptr)) tell(saved);
}

bool DataWindow::CloseWindow() { return CloseWithFrame(*this); }

void DataWindow::UpdateFrameTitle()
{
    // The frame shows the window's title; the modified mark's place is added there only,
    // so that the window's own title stays the name that saving and derived windows read.
    QWidget* frame = Frame();
    if (frame == this) return;
    frame->setWindowTitle(windowTitle() + CountsTitle() + QStringLiteral("[*]"));
    frame->setWindowModified(HasUnsavedEdits());
}

void DataWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange) UpdateFrameTitle();
}

void DataWindow::UpdateWidth()
{
    // The columns, the row-number column, the vertical scroll bar and the sheet's border,
    // and around them the frame's own border, so that the last column shows whole.
    QWidget* frame = Frame();
    shownColumns_ = sheet_->ColumnCount();
    const int w = dataBox_->WidthBesideColumns() + (frame->width() - width()) + dataBox_->ColumnsWidth();
    // As wide as the frame's document area allows (the screen, outside a frame).
    int s = 1024;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && sub->mdiArea()) {
        s = sub->mdiArea()->viewport()->width() + 50;
    } else if (const QList<QScreen*> screens = QGuiApplication::screens(); !screens.isEmpty()) {
        s = screens.first()->geometry().width();
    }
    const int width = w > s - 50 ? s - 50 : (w < 100 ? 100 : w);
    programResize_ = true;
    frame->setMinimumWidth(100);
    setMinimumWidth(100);
    frame->resize(width, frame->height());
    // Wholly inside the document area, its title buttons within reach; the sheet scrolls.
    WindowPlacement::KeepInside(*this);
    programResize_ = false;
}

void DataWindow::UpdateColumnWidths()
{
    const int columns = sheet_->ColumnCount();
    if (columns < 1) return;
    // The room the columns have beside the row numbers, the scroll bar and the border.
    const int share = (dataBox_->width() - dataBox_->WidthBesideColumns()) / columns;
    QStringList widths;
    for (int c = 0; c < columns; ++c) widths << QString::number(share > 60 ? share : 60);
    dataBox_->SetColumnWidths(widths.join(u','));
}

void DataWindow::HideMe()
{
    for (int i = 1; i <= UBound(slices_); ++i)
        if (CutWindow* slice = slices_[At(i)]) slice->hide();
    EmptyColourMenu();
    Graphs::HideColourLabels(colourLabels_.data());
}

void DataWindow::ShowMe()
{
    // Back to front, so that they stack as they stood when hidden.
    for (FloatingWindow* window : FloatingWindow::BackToFront(FloatingWindows())) window->show();
    ShowColourMenu();
}

void DataWindow::EmptyColourMenu()
{
    ColourMenu::Empty(AppServices::Current().EditColour());
}

void DataWindow::DeselectObservations()
{
    dataBox_->clearSelection();
}

void DataWindow::SelectObservation(int row)
{
    if (row < 1 || row > sheet_->RowCount()) return;
    dataBox_->FetchRow(row - 1);
    // Selected whole, as its number selects it: a row a plot selected names no column.
    dataBox_->SelectRow(row - 1);
    dataBox_->scrollTo(sheet_->index(row - 1, 0), QAbstractItemView::PositionAtTop);
}

bool DataWindow::ObservationSelected(int row) const
{
    // A selected cell marks its row's observation, as a selected row does; a column selected
    // whole marks none.
    return dataBox_ && SheetSelection::NamesRow(dataBox_->Selected(), row - 1);
}

QString DataWindow::ColumnWidths() const { return dataBox_->ColumnWidths(); }

void DataWindow::Event_Activate()
{
    AppServices::Current().CheckFrontDataWindow(this);
}

bool DataWindow::MenuAction(Command command)
{
    if (command == Command::FileClose) CloseWindow();
    else if (command == Command::FileSave) Save(false);
    else if (command == Command::FileSaveAs) Save(true);
    else if (command == Command::EditCopy) _EditCopy_Action();
    else if (command == Command::EditDifferences) _EditDifferences_Action();
    else if (command == Command::EditObservation) _EditObservation_Action();
    else if (command == Command::EditName) _EditName_Action();
    else return false;
    return true;
}

void DataWindow::EnableMenuItems(Enabler& enable)
{
    enable.Enable(Command::EditCopy, sheet_->RowCount() > 0);
    enable.Enable(Command::FileClose, true);
    // Save commits the cell being typed first, so it is offered while one is.
    enable.Enable(Command::FileSave, doc_->SaveOffered() || dataBox_->Editing());
    enable.Enable(Command::FileSaveAs, true);
}

void DataWindow::closeEvent(QCloseEvent* event)
{
    // Quitting has asked already; a close of its own asks now. Either answer is used once.
    const bool answered =
        std::exchange(closeAnswered_, false) || AskAboutUnsavedEdits(Saving::ThenClose) == CloseAnswer::Closes;
    closeAnswered_ = false;
    if (!answered) {
        event->ignore();
        return;
    }
    closing_ = true;
    // Closed while quitting waited for its save: what it held was saved or declined now.
    TellQuitting(true);
    for (const QPointer<DataChild>& child : Children())
        if (child) child->CloseWindow();
    if (colourLabels_) colourLabels_->close();
    EmptyColourMenu();
    for (int i = 1; i <= UBound(slices_); ++i)
        if (CutWindow* slice = slices_[At(i)]) slice->close();
    if (AppServices::Current().FrontDataWindow() == this) AppServices::Current().ChangeFrontDataWindow(nullptr);
    QWidget::closeEvent(event);
}

bool DataWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Frame() && watched != this && event->type() == QEvent::Move) Event_Moved();
    return QWidget::eventFilter(watched, event);
}

void DataWindow::showEvent(QShowEvent* event)
{
    QWidget* frame = Frame();
    if (frame != this) frame->installEventFilter(this);
    // Where the window is shown, in the frame that holds it, is where it opened.
    currentLeft_ = frame->x();
    currentTop_ = frame->y();
    UpdateFrameTitle();
    QWidget::showEvent(event);
}

void DataWindow::moveEvent(QMoveEvent* event)
{
    if (Frame() == this) Event_Moved();
    QWidget::moveEvent(event);
}

void DataWindow::Event_Moved()
{
    // The legend moves along with the window; slice windows stay where they are.
    const QPoint at = Frame()->pos();
    if (colourLabels_) colourLabels_->move(colourLabels_->pos() + QPoint(at.x() - currentLeft_, at.y() - currentTop_));
    currentLeft_ = at.x();
    currentTop_ = at.y();
}

void DataWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isVisible() && !programResize_) UpdateColumnWidths();
}

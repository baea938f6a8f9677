/*
 * Gives the edit sheets their Cancel and action buttons, their keys and the naming of the change
 * they make. A sheet lays out its controls, calls MakeButtons and supplies Act; a click on the
 * action button names the next edit, runs Act and closes the sheet if Act returns true.
 */
#include "edit/EditSheet.h"

#include "data/DataSource.h"
#include "beside/BesideWork.h"

#include <QKeyEvent>
#include <QPushButton>

EditSheet::EditSheet(DataSource& data, const QString& title, QSize designed, QSize minimum)
    : ChildWindow(data, title, designed, minimum, Activation::FrontOnly), EditsData(data)
{
    // Closing destroys the sheet, so it must be created with new and not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
}

void EditSheet::MakeButtons(const QString& action, bool escapeCancels)
{
    // The buttons are placed from the size hint: at 280 by 120 the action button starts at x =
    // 180, y = 86, leaving a margin of 10 to the right and below.
    const QSize size = sizeHint();
    escapeCancels_ = escapeCancels;
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    ActionButton = new QPushButton(action, this);
    ActionButton->setDefault(true);
    Place(CancelButton, {10, size.height() - 34, 90, 24}, Left | Bottom);
    Place(ActionButton, {size.width() - 100, size.height() - 34, 90, 24}, Right | Bottom);
    QObject::connect(CancelButton, &QPushButton::clicked, this, &QWidget::close);
    QObject::connect(ActionButton, &QPushButton::clicked, this, &EditSheet::ActionButton_Action);
}

BesideWork* EditSheet::Working()
{
    // Made at the first request and then reused, so a sheet that never asks has none.
    if (!working_) working_ = new BesideWork(this);
    return working_;
}

void EditSheet::ActionButton_Action()
{
    // The change is named in the Edit menu's Undo item as the sheet is titled.
    const DataLink<DataSource> data = EditedData();
    if (data) data->NameNextEdit(windowTitle());
    const bool done = Act();
    // Cleared even when Act made no edit; otherwise the title would pass to the next, unrelated
    // change.
    if (data) data->NameNextEdit(QString());
    if (done) close();
}

// Names the edit as the button does, but closes whatever write did, so it suits only writes that
// need no second try.
void EditSheet::EditAndClose(const std::function<void()>& write)
{
    const DataLink<DataSource> data = EditedData();
    if (data) data->NameNextEdit(windowTitle());
    write();
    if (data) data->NameNextEdit(QString());
    close();
}

void EditSheet::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Going through click() keeps the keys in step with the button: a disabled button ignores it.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ActionButton) {
        ActionButton->click();
        return;
    }
    if (key == Qt::Key_Escape && escapeCancels_ && CancelButton) {
        CancelButton->click();
        return;
    }
    ChildWindow::keyPressEvent(event);
}

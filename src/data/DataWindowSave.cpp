// File > Save, Save As and Edit > Copy of a data window.
#include "data/DataText.h"
#include "data/DataWindow.h"
#include "data/FileFailure.h"
#include "data/SheetModel.h"
#include "data/WindowTitle.h"

#include "platform/Platform.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/FileWriter.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

void DataWindow::SaveFile(const QString&, bool saveAs)
{
    QString target = document_;
    if (document_.isEmpty() || saveAs) {
        // The dialog starts in the folder of the window's file, when it has one.
        const QString name = TitleName(windowTitle()) + QStringLiteral(".txt");
        target = Platform::SaveFileDialog(this, document_.isEmpty() ? name : QFileInfo(document_).dir().filePath(name),
                                          AppServices::Current().TextFileFilter());
        // A cancelled Save As writes nothing, whether or not the window has a file.
        if (target.isEmpty()) return;
    }
    // A failed save leaves the old file whole and the window as it was (its edits kept,
    // still marked); the window takes the new name only once written.
    const QString reason = Platform::ReplaceFile(target, DataText::SaveText(*sheet_).toUtf8());
    if (!reason.isEmpty()) {
        Platform::ShowMessage(FileFailure("save", QFileInfo(target).fileName(), reason));
        return;
    }
    if (target != document_) {
        document_ = target;
        setWindowTitle(LiteralTitle(QFileInfo(target).fileName()));
    }
    dataHasChanged_ = false;
    AppServices::Current().RefreshMenus();
}

bool DataWindow::_EditCopy_Action()
{
    const Platform::ModifierKeys keys = Platform::Modifiers();
    QGuiApplication::clipboard()->setText(DataText::CopyText(*sheet_, model_.Sliced, keys.Shift, keys.Option));
    return false;
}

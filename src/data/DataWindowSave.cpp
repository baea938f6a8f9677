// File > Save, Save As and Edit > Copy of a data window.
#include "data/DataText.h"
#include "data/DataWindow.h"
#include "data/SheetModel.h"
#include "data/WindowTitle.h"

#include "platform/Platform.h"
#include "platform/qt/FileDialogs.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

void DataWindow::SaveFile(const QString&, bool saveAs)
{
    QString target = Document;
    if (Document.isEmpty() || saveAs) {
        // The dialog starts in the folder of the window's file, when it has one.
        const QString name = TitleName(windowTitle()) + QStringLiteral(".txt");
        target = Platform::SaveFileDialog(this, Document.isEmpty() ? name : QFileInfo(Document).dir().filePath(name),
                                          AppServices::Current().TextFileFilter());
        // A cancelled Save As writes nothing, whether or not the window has a file.
        if (target.isEmpty()) return;
    }
    // The text goes to a temporary file that replaces the old one only when complete, so a
    // failed save leaves the old file whole; the window takes the new name only once written.
    QSaveFile file(target);
    const QByteArray bytes = DataText::SaveText(*Sheet).toUtf8();
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written) {
        Platform::ShowMessage("Could not save the file " + QFileInfo(target).fileName().toStdString() + ".");
        return;
    }
    if (target != Document) {
        Document = target;
        setWindowTitle(LiteralTitle(QFileInfo(target).fileName()));
    }
    DataHasChanged = false;
    AppServices::Current().RefreshMenus();
}

bool DataWindow::_EditCopy_Action()
{
    const Platform::ModifierKeys keys = Platform::Modifiers();
    QGuiApplication::clipboard()->setText(DataText::CopyText(*Sheet, Sliced, keys.Shift, keys.Option));
    return false;
}

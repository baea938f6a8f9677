// File > Save, Save As and Edit > Copy of a data window.
#include "data/DataText.h"
#include "data/DataWindow.h"
#include "data/SheetModel.h"
#include "data/WindowTitle.h"

#include "platform/Platform.h"
#include "platform/qt/FileDialogs.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

void DataWindow::SaveFile(const QString&, bool saveAs)
{
    if (Document.isEmpty() || saveAs) {
        const QString chosen = Platform::SaveFileDialog(this, TitleName(windowTitle()) + QStringLiteral(".txt"),
                                                        AppServices::Current().TextFileFilter());
        // A cancelled Save As writes nothing, whether or not the window has a file.
        if (chosen.isEmpty()) return;
        setWindowTitle(LiteralTitle(QFileInfo(chosen).fileName()));
        Document = chosen;
    }
    // The text goes to a temporary file that replaces the old one only when complete, so a
    // failed save leaves the old file whole.
    QSaveFile file(Document);
    const QByteArray bytes = DataText::SaveText(*Sheet).toUtf8();
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written) {
        Platform::ShowMessage("Could not save the file " + QFileInfo(Document).fileName().toStdString() + ".");
        return;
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

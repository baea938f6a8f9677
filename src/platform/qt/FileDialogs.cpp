#include "platform/qt/FileDialogs.h"

#include <QFileDialog>

namespace Platform {

namespace {
class QtFileDialogs final : public FileDialogs {
public:
    QString SaveFile(QWidget* parent, const QString& suggestedName, const QString& filter) override
    {
        return QFileDialog::getSaveFileName(parent, QString(), suggestedName, filter);
    }
    QString OpenFile(QWidget* parent, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
    }
};
} // namespace

FileDialogs& FileDialogs::Default()
{
    static QtFileDialogs dialogs;
    return dialogs;
}

QString SaveFileDialog(QWidget* parent, const QString& suggestedName, const QString& filter)
{
    return Seam<FileDialogs>::Current().SaveFile(parent, suggestedName, filter);
}

QString OpenFileDialog(QWidget* parent, const QString& filter)
{
    return Seam<FileDialogs>::Current().OpenFile(parent, filter);
}

} // namespace Platform

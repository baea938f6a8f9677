#include "platform/qt/FileWriter.h"

#include <QSaveFile>

#include <cstring>
#include <unistd.h>

namespace Platform {

namespace {

class SaveFileWriter final : public FileWriter {
public:
    QString Replace(const QString& path, const QByteArray& bytes) override
    {
        QSaveFile file(path);
        // Unbuffered, so that a write that fails leaves the system's error number.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Reason(file);
        // Every return before the commit drops the new file and leaves the old one.
        errno = 0;
        if (file.write(bytes) != bytes.size()) return errno != 0 ? SystemReason(errno) : Reason(file);
        // On the disk before it takes the old file's place (QSaveFile's own sync ignores a
        // failure).
        if (::fsync(file.handle()) != 0) return SystemReason(errno);
        if (!file.commit()) return Reason(file);
        return QString();
    }

private:
    static QString Reason(const QSaveFile& file)
    {
        return file.errorString().isEmpty() ? SystemReason(EIO) : file.errorString();
    }
};

} // namespace

FileWriter& FileWriter::Default()
{
    static SaveFileWriter writer;
    return writer;
}

QString ReplaceFile(const QString& path, const QByteArray& bytes)
{
    return Seam<FileWriter>::Current().Replace(path, bytes);
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

} // namespace Platform

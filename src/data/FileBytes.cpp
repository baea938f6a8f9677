#include "data/FileBytes.h"

#include "platform/LargePages.h"

#include <QFile>

namespace FileBytes {

bool Read(const QString& path, QByteArray& bytes)
{
    bytes = QByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const qint64 size = file.isSequential() ? 0 : file.size();
    qint64 done = 0;
    if (size > 0) {
        // Filled at once, so worth large pages (a large file takes several times longer
        // to read into small ones).
        bytes = QByteArray(size, Qt::Uninitialized);
        LargePages::Advise(bytes.data(), static_cast<std::size_t>(size));
        while (done < size) {
            const qint64 got = file.read(bytes.data() + done, size - done);
            if (got < 0) return false;
            if (got == 0) break;
            done += got;
        }
        bytes.truncate(done);
    }
    // Whatever lies beyond the size the file had when opened (or a file without a size).
    const QByteArray rest = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    if (!rest.isEmpty()) bytes += rest;
    return true;
}

} // namespace FileBytes

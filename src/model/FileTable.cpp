#include "model/FileTable.h"

#include "model/FileBytes.h"
#include "model/OpeningCost.h"
#include "platform/Memory.h"

#include <cstring>

namespace FileTable {

namespace {

// The first block looked at before the file is read whole.
constexpr qint64 headBytes = qint64{1} << 18;

// Of the time a file takes to become a table, about this part goes to reading its bytes
// (on the release build, 160 MB of two number columns from the system's cache: well under
// a tenth of a second, then seconds to read them as a table).
constexpr double readingShare = 0.05;

// A UTF-16 text (the reader decodes it by its byte-order mark) holds NUL bytes in every
// ASCII letter; any other text holds none.
bool Utf16(QByteArrayView head)
{
    if (head.size() < 2) return false;
    const auto first = static_cast<unsigned char>(head[0]);
    const auto second = static_cast<unsigned char>(head[1]);
    return (first == 0xFF && second == 0xFE) || (first == 0xFE && second == 0xFF);
}

bool HoldsNul(QByteArrayView bytes) { return std::memchr(bytes.data(), 0, static_cast<std::size_t>(bytes.size())); }

} // namespace

QString NotText() { return QStringLiteral("It is not a text file"); }
QString KeptChanging() { return QStringLiteral("It kept changing while it was read"); }

Reading Read(const QByteArray& name, const TextImport::Progress& progress)
{
    Reading reading;
    FileBytes::File file(name);
    const QByteArray head = file.Head(headBytes);
    if (!file.Failure().isEmpty()) {
        reading.Failure = file.Failure();
        return reading;
    }
    const bool utf16 = Utf16(head);
    if (!utf16 && HoldsNul(head)) {
        reading.Failure = NotText();
        return reading;
    }
    const std::int64_t need = OpeningCost::Estimate(head, file.Size());
    const std::int64_t available = Platform::AvailableMemory();
    if (available >= 0 && need > available) {
        reading.Failure = OpeningCost::Refusal(need, available);
        return reading;
    }

    const double size = static_cast<double>(std::max<qint64>(file.Size(), 1));
    bool notText = false;
    QByteArray bytes;
    // The file as it was before and after its bytes were read: bytes read while it was
    // being written may belong to neither its old content nor its new.
    for (int reads = 1;; ++reads) {
        const DiskStamp before = file.Stamp();
        const auto read = file.ReadAll(bytes, [&](QByteArrayView piece, qint64 done) {
            notText = !utf16 && HoldsNul(piece);
            return !notText && (!progress || progress(readingShare * std::min(1.0, static_cast<double>(done) / size)));
        });
        if (read == FileBytes::File::Outcome::Failed) {
            reading.Failure = file.Failure();
            return reading;
        }
        if (notText) {
            reading.Failure = NotText();
            return reading;
        }
        if (read == FileBytes::File::Outcome::Stopped) {
            reading.Stopped = true;
            return reading;
        }
        reading.Stamp = file.Stamp();
        if (reading.Stamp == before) break;
        if (reads == MostReads) {
            reading.Failure = KeptChanging();
            return reading;
        }
    }
    TextImport::Progress parsing;
    if (progress) parsing = [&](double done) { return progress(readingShare + (1.0 - readingShare) * done); };
    reading.Table = TextImport::ReadBytes(bytes, parsing);
    reading.Stopped = reading.Table.Stopped;
    if (!reading.Table.Refusal.isEmpty()) reading.Failure = reading.Table.Refusal;
    return reading;
}

} // namespace FileTable

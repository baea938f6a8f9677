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

// A large file is read twice from the system's cache (its survey, then its lines), a piece
// at a time into one small buffer, rather than once into as much new memory, which the
// system must clear and map page by page. A piece small enough to stay in the processor's
// cache is still there when it is surveyed or split into lines.
constexpr qint64 surveyBytes = qint64{1} << 18;

enum class Pass { Read, Unsuited, Failed, NotText, Stopped };

// The file read a block at a time: surveyed whole (and looked at for a NUL) as the reading
// of its bytes, then, when its text suits, its lines read into table as the reading as a
// table. Unsuited: it must be read whole.
Pass ReadInBlocks(FileBytes::File& file, const TextImport::Progress& progress, const TextImport::Progress& parsing,
                  TextImport::Table& table)
{
    QByteArray buffer(PieceBytes, Qt::Uninitialized);
    if (!file.Restart()) return Pass::Failed;
    const double size = static_cast<double>(std::max<qint64>(file.Size(), 1));
    TextSurvey survey;
    std::size_t total = 0;
    for (;;) {
        const qint64 got = file.ReadOn(buffer.data(), std::min<qint64>(surveyBytes, buffer.size()));
        if (got < 0) return Pass::Failed;
        if (got == 0) break;
        survey.Append(std::string_view(buffer.constData(), static_cast<std::size_t>(got)));
        if (survey.nul) return Pass::NotText;
        const std::size_t before = total;
        total += static_cast<std::size_t>(got);
        // Told every 8 MB and at the end, as the whole file's reading tells its pieces.
        const auto step = static_cast<std::size_t>(LargeFileBytes);
        const bool tell = total / step != before / step || static_cast<qint64>(total) >= file.Size();
        if (tell && progress && !progress(readingShare * std::min(1.0, static_cast<double>(total) / size))) return Pass::Stopped;
    }
    if (!TextImport::BlockReading::Suits(survey)) return Pass::Unsuited;
    TextImport::BlockReading reading(survey, total, parsing);
    if (!file.Restart()) return Pass::Failed;
    std::size_t kept = 0; // the bytes of a line not yet ended, at the buffer's start
    // No more bytes than the survey saw: a file that grew since is read again anyway.
    std::size_t left = total;
    for (;;) {
        // A line longer than half the buffer doubles it, so that each block brings at least
        // as many new bytes as it keeps.
        if (kept > static_cast<std::size_t>(buffer.size()) / 2) buffer.resize(2 * buffer.size());
        const auto room = std::min<std::size_t>(static_cast<std::size_t>(buffer.size()) - kept, left);
        const qint64 got = room == 0 ? 0 : file.ReadOn(buffer.data() + kept, static_cast<qint64>(room));
        if (got < 0) return Pass::Failed;
        left -= static_cast<std::size_t>(got);
        const bool last = got == 0;
        const std::string_view block(buffer.constData(), kept + static_cast<std::size_t>(got));
        const std::size_t read = reading.Read(block, last);
        if (reading.Unsuited()) return Pass::Unsuited;
        if (last || reading.Ended()) break;
        kept = block.size() - read;
        std::memmove(buffer.data(), buffer.constData() + read, kept);
    }
    table = reading.Finish();
    return table.Stopped ? Pass::Stopped : Pass::Read;
}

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
    TextImport::Progress parsing;
    if (progress) parsing = [&](double done) { return progress(readingShare + (1.0 - readingShare) * done); };
    // A large file that begins as a text read a block at a time is tried so.
    bool inBlocks = file.Size() > LargeFileBytes && TextImport::BlockReading::Begins({head.constData(), static_cast<std::size_t>(head.size())});
    bool notText = false;
    QByteArray bytes;
    // The file as it was before and after its bytes were read: bytes read while it was
    // being written may belong to neither its old content nor its new.
    for (int reads = 1;; ++reads) {
        const DiskStamp before = file.Stamp();
        if (inBlocks) {
            switch (ReadInBlocks(file, progress, parsing, reading.Table)) {
            case Pass::Read: break;
            case Pass::Unsuited: inBlocks = false; break;
            case Pass::Failed: reading.Failure = file.Failure(); return reading;
            case Pass::NotText: reading.Failure = NotText(); return reading;
            case Pass::Stopped: reading.Stopped = true; return reading;
            }
        }
        if (!inBlocks) {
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
        }
        reading.Stamp = file.Stamp();
        if (reading.Stamp == before) break;
        if (reads == MostReads) {
            reading.Table = TextImport::Table();
            reading.Failure = KeptChanging();
            return reading;
        }
    }
    if (!inBlocks) reading.Table = TextImport::ReadBytes(bytes, parsing);
    reading.Stopped = reading.Table.Stopped;
    if (!reading.Table.Refusal.isEmpty()) reading.Failure = reading.Table.Refusal;
    return reading;
}

} // namespace FileTable

#include "session/SessionArchive.h"

#include "data/DataText.h"
#include "formats/ZipXml.h"
#include "model/FileTable.h"
#include "model/OpeningCost.h"
#include "model/TextSurvey.h"
#include "numerics/Parallel.h"
#include "model/SheetModel.h"
#include "platform/Memory.h"
#include "platform/qt/FileWriter.h"

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <new>
#include <optional>

namespace Session {

namespace {

// The parts are stored as they are, not compressed: a session then saves and opens in about
// the time its tables take to write and read (packing them would halve the file, and add
// half the tables' own time to the save and to the opening).
constexpr qsizetype writeBlockBytes = qsizetype{1} << 20;
// A part's bytes are first given room for this many, then twice as many as came, up to its size.
constexpr std::int64_t firstReadBytes = std::int64_t{1} << 26;

// One table's lines given to the archive as it asks for bytes, so that the table's text is
// never held whole.
class TableSource {
public:
    // The rows written so far of every table are counted in written, and progress hears the
    // part of total done; false from it stops the archive.
    TableSource(const DataText::SavedSheet& sheet, std::int64_t& written, double total, const TextImport::Progress& progress)
        : sheet_(sheet), written_(written), total_(total), progress_(progress)
    {
    }

    static zip_int64_t Call(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        return static_cast<TableSource*>(self)->Answer(data, length, command);
    }
    bool OutOfMemory() const { return outOfMemory_; }
    bool Stopped() const { return stopped_; }

private:
    zip_int64_t Answer(void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        switch (command) {
        case ZIP_SOURCE_OPEN:
            lines_.emplace(sheet_);
            block_.clear();
            at_ = 0;
            return 0;
        case ZIP_SOURCE_READ: return Give(static_cast<char*>(data), length);
        case ZIP_SOURCE_CLOSE:
            lines_.reset();
            block_ = QByteArray();
            return 0;
        case ZIP_SOURCE_STAT: {
            // The size is not known before the lines are made: the archive then keeps room
            // for a large one.
            auto* stat = static_cast<zip_stat_t*>(data);
            zip_stat_init(stat);
            stat->mtime = std::time(nullptr);
            stat->valid |= ZIP_STAT_MTIME;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR: return zip_error_to_data(&error_, data, length);
        case ZIP_SOURCE_FREE: return 0;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default: zip_error_set(&error_, ZIP_ER_OPNOTSUPP, 0); return -1;
        }
    }

    zip_int64_t Give(char* into, zip_uint64_t most)
    {
        try {
            zip_uint64_t given = 0;
            while (given < most) {
                if (at_ >= block_.size()) {
                    block_.clear();
                    at_ = 0;
                    if (progress_ && total_ > 0 && !progress_(std::min(1.0, static_cast<double>(written_) / total_))) {
                        stopped_ = true;
                        zip_error_set(&error_, ZIP_ER_INTERNAL, 0);
                        return -1;
                    }
                    const double before = lines_ ? lines_->Done() : 0.0;
                    if (!lines_ || !lines_->Next(block_)) break;
                    written_ += static_cast<std::int64_t>((lines_->Done() - before) * sheet_.Rows);
                    continue;
                }
                const auto take = std::min<zip_uint64_t>(most - given, static_cast<zip_uint64_t>(block_.size() - at_));
                std::copy_n(block_.constData() + at_, take, into + given);
                at_ += static_cast<qsizetype>(take);
                given += take;
            }
            return static_cast<zip_int64_t>(given);
        } catch (const std::bad_alloc&) {
            // No exception crosses the library; its error tells the save it failed.
            outOfMemory_ = true;
            zip_error_set(&error_, ZIP_ER_MEMORY, 0);
            return -1;
        }
    }

    const DataText::SavedSheet& sheet_;
    std::int64_t& written_;
    double total_;
    const TextImport::Progress& progress_;
    bool stopped_ = false;
    std::optional<DataText::SaveLines> lines_;
    QByteArray block_;
    qsizetype at_ = 0;
    zip_error_t error_{};
    bool outOfMemory_ = false;
};

// The archive made in memory; empty with the reason when it could not be.
struct Packed {
    zip_source_t* Bytes = nullptr;
    QString Failure;
};

QString LibraryReason(zip_error_t* error) { return QString::fromUtf8(zip_error_strerror(error)); }

Packed Pack(const QByteArray& manifest, const std::vector<QString>& entries, const std::vector<DataText::SavedSheet>& sheets,
            const TextImport::Progress& progress)
{
    std::int64_t written = 0;
    double total = 0;
    for (const DataText::SavedSheet& sheet : sheets) total += sheet.Rows;
    Packed packed;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target) {
        packed.Failure = LibraryReason(&error);
        zip_error_fini(&error);
        return packed;
    }
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!archive) {
        packed.Failure = LibraryReason(&error);
        zip_error_fini(&error);
        zip_source_free(target);
        return packed;
    }
    zip_error_fini(&error);
    std::vector<std::unique_ptr<TableSource>> tables;
    bool added = true;
    const auto add = [&](const QString& entry, zip_source_t* source) {
        if (!source) return false;
        const zip_int64_t index = zip_file_add(archive, entry.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return false;
        }
        return zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) == 0;
    };
    added = add(QString::fromLatin1(ManifestEntry),
                zip_source_buffer(archive, manifest.constData(), static_cast<zip_uint64_t>(manifest.size()), 0));
    for (std::size_t i = 0; added && i < sheets.size(); ++i) {
        tables.push_back(std::make_unique<TableSource>(sheets[i], written, total, progress));
        added = add(entries[i], zip_source_function(archive, &TableSource::Call, tables.back().get()));
    }
    if (!added || zip_close(archive) != 0) {
        const bool memory = std::any_of(tables.begin(), tables.end(), [](const auto& table) { return table->OutOfMemory(); });
        const bool stopped = std::any_of(tables.begin(), tables.end(), [](const auto& table) { return table->Stopped(); });
        packed.Failure = stopped  ? QString::fromLatin1(Platform::StoppedReason)
                         : memory ? QStringLiteral("There is not enough memory to save it")
                                  : LibraryReason(zip_get_error(archive));
        zip_discard(archive);
        zip_source_free(target);
        return packed;
    }
    packed.Bytes = target;
    return packed;
}

} // namespace

QString TableEntry(int document) { return QStringLiteral("data%1.csv").arg(document + 1); }

QString Write(const QString& path, const Manifest& manifest, const std::vector<const SheetModel*>& sheets)
{
    std::vector<DataText::SavedSheet> taken;
    for (const SheetModel* sheet : sheets) taken.push_back(DataText::SheetToSave(*sheet));
    return Write(path, manifest, std::move(taken));
}

QString Write(const QString& path, const Manifest& manifest, std::vector<DataText::SavedSheet> sheets,
              const TextImport::Progress& progress)
{
    std::vector<QString> entries;
    for (const Document& document : manifest.Documents) entries.push_back(document.Table);
    if (entries.size() != sheets.size()) return QStringLiteral("Its documents and their tables do not match");
    const QByteArray described = WriteManifest(manifest);
    // The tables take nine tenths of the time, the archive's copy to the disk the rest.
    Packed packed = Pack(described, entries, sheets, Parallel::Part(progress, 0.0, 0.9));
    if (!packed.Bytes) return packed.Failure;
    const TextImport::Progress copying = Parallel::Part(progress, 0.9, 1.0);
    const zip_int64_t size = [&] {
        zip_stat_t stat;
        zip_stat_init(&stat);
        return zip_source_stat(packed.Bytes, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) ? static_cast<zip_int64_t>(stat.size) : 0;
    }();
    zip_int64_t copied = 0;
    // The archive goes to the disk a block at a time, the careful way every save goes.
    QString reason;
    if (zip_source_open(packed.Bytes) != 0) {
        reason = LibraryReason(zip_source_error(packed.Bytes));
    } else {
        reason = Platform::ReplaceFile(path, [&](QByteArray& block) {
            if (copying && !copying(size > 0 ? static_cast<double>(copied) / static_cast<double>(size) : 0.0))
                throw Platform::WritingStopped();
            block.resize(writeBlockBytes);
            const zip_int64_t got = zip_source_read(packed.Bytes, block.data(), static_cast<zip_uint64_t>(block.size()));
            block.resize(got > 0 ? static_cast<qsizetype>(got) : 0);
            if (got > 0) copied += got;
            return got > 0;
        });
        zip_source_close(packed.Bytes);
    }
    zip_source_free(packed.Bytes);
    return reason;
}

namespace {

// The whole of a part, or its failure.
std::optional<QByteArray> PartBytes(const ZipArchive& archive, const QString& entry, QString& failure,
                                    const std::function<bool(double)>& progress, bool& stopped)
{
    ZipPart part(archive, entry);
    if (!part.Failure().isEmpty()) {
        failure = part.Failure();
        return std::nullopt;
    }
    // The memory grows with the bytes the part gives, never with the size it states alone.
    const std::int64_t size = part.Size();
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(std::min<std::int64_t>(size, firstReadBytes)));
    qsizetype at = 0;
    for (;;) {
        if (at == bytes.size() && at < size)
            bytes.resize(static_cast<qsizetype>(std::min<std::int64_t>(size, 2 * static_cast<std::int64_t>(at))));
        const qsizetype most = std::min<qsizetype>(writeBlockBytes, bytes.size() - at);
        const std::int64_t got = part.Read(bytes.data() + at, most);
        if (got < 0) {
            failure = part.Failure();
            return std::nullopt;
        }
        if (got == 0) break;
        at += static_cast<qsizetype>(got);
        if (progress && !progress(part.Done())) {
            stopped = true;
            return std::nullopt;
        }
        if (at == size) {
            // A part longer than it said is refused by the next read.
            char probe = 0;
            if (part.Read(&probe, 1) != 0) {
                failure = part.Failure().isEmpty() ? QStringLiteral("A part unpacks to more than its stated size") : part.Failure();
                return std::nullopt;
            }
            break;
        }
    }
    if (at != size) {
        failure = QStringLiteral("Its part %1 ends before its stated size (it is cut short)").arg(entry);
        return std::nullopt;
    }
    return bytes;
}

// A table's text read as File > Open reads a file's: a large one whose text suits is read a
// piece at a time (TextImport::BlockReading, as FileTable reads it), any other whole.
TextImport::Table ReadTable(const QByteArray& bytes, const TextImport::Progress& progress)
{
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const std::size_t head = std::min<std::size_t>(text.size(), std::size_t{1} << 18);
    if (bytes.size() > FileTable::LargeFileBytes && TextImport::BlockReading::Begins(text.substr(0, head))) {
        const TextSurvey survey = TextSurvey::Of(text);
        if (TextImport::BlockReading::Suits(survey)) {
            TextImport::BlockReading reading(survey, text.size(), progress);
            std::size_t at = 0;
            auto piece = static_cast<std::size_t>(FileTable::PieceBytes);
            for (;;) {
                const std::string_view block = text.substr(at, piece);
                const bool last = at + block.size() >= text.size();
                const std::size_t read = reading.Read(block, last);
                if (reading.Unsuited()) return TextImport::ReadBytes(bytes, progress);
                if (last || reading.Ended()) break;
                // A line longer than half a piece doubles it, as a file's reading does.
                at += read;
                if (block.size() - read > piece / 2) piece *= 2;
            }
            return reading.Finish();
        }
    }
    return TextImport::ReadBytes(bytes, progress);
}

} // namespace

Reading Read(const QByteArray& name, const TextImport::Progress& progress)
{
    Reading reading;
    const auto refuse = [&reading](const QString& why) {
        reading.Tables.clear();
        reading.Manifest = Manifest{};
        reading.Failure = why;
        return std::move(reading);
    };
    const ZipArchive archive(name);
    if (!archive.Failure().isEmpty()) return refuse(archive.Failure());
    const QString manifestEntry = QString::fromLatin1(ManifestEntry);
    const std::int64_t manifestSize = archive.PartSize(manifestEntry);
    if (manifestSize < 0) return refuse(QStringLiteral("It is not a session file: it holds no manifest.json"));
    if (manifestSize > MaxManifestBytes)
        return refuse(QStringLiteral("Its manifest.json is larger than the %1 MB a session's manifest may be").arg(MaxManifestBytes >> 20));
    QString failure;
    bool stopped = false;
    const std::optional<QByteArray> described = PartBytes(archive, manifestEntry, failure, {}, stopped);
    if (!described) return refuse(failure);
    ManifestReading manifest = ReadManifest(*described);
    if (!manifest.Failure.isEmpty()) return refuse(manifest.Failure);
    reading.Manifest = std::move(manifest.Manifest);
    // Each table's share of the progress by its packed size.
    const std::size_t documents = reading.Manifest.Documents.size();
    std::vector<double> sizes(documents, 1.0);
    double total = 0.0;
    for (std::size_t i = 0; i < documents; ++i) {
        const std::int64_t size = archive.PartSize(reading.Manifest.Documents[i].Table);
        sizes[i] = static_cast<double>(std::max<std::int64_t>(size, 1));
        total += sizes[i];
    }
    double before = 0.0;
    for (std::size_t i = 0; i < documents; ++i) {
        const Document& document = reading.Manifest.Documents[i];
        const double share = sizes[i] / total;
        // A table larger than the memory there is is refused before it is read.
        const std::int64_t stated = archive.PartSize(document.Table);
        if (const std::int64_t available = Platform::AvailableMemory(); available >= 0 && stated > available)
            return refuse(QStringLiteral("Its table %1: %2").arg(document.Table, OpeningCost::Refusal(stated, available)));
        // Reading the bytes, reading them as a table and building the sheet: a third each.
        const auto step = [&](double from, double done) {
            return !progress || progress(before + share * (from + done / 3.0));
        };
        const std::optional<QByteArray> bytes =
            PartBytes(archive, document.Table, failure, [&](double done) { return step(0.0, done); }, stopped);
        if (stopped) {
            reading = Reading{};
            reading.Stopped = true;
            return reading;
        }
        if (!bytes) return refuse(failure);
        // A table whose data would need more memory than there is is refused before it is read.
        const std::int64_t need = OpeningCost::Estimate(QByteArrayView(*bytes).first(std::min<qsizetype>(bytes->size(), qsizetype{1} << 18)),
                                                        bytes->size());
        const std::int64_t available = Platform::AvailableMemory();
        if (available >= 0 && need > available)
            return refuse(QStringLiteral("Its table %1: %2").arg(document.Table, OpeningCost::Refusal(need, available)));
        // No progress where none listens: a reading told nothing goes its quickest way.
        TextImport::Progress parsing;
        if (progress) parsing = [&](double done) { return step(1.0 / 3.0, done); };
        TextImport::Table table = ReadTable(*bytes, parsing);
        if (table.Stopped) {
            reading = Reading{};
            reading.Stopped = true;
            return reading;
        }
        if (!table.Refusal.isEmpty()) return refuse(QStringLiteral("Its table %1 cannot be read: %2").arg(document.Table, table.Refusal));
        const auto columns = static_cast<qsizetype>(document.State.Columns.size());
        if (table.ColumnCount != columns)
            return refuse(QStringLiteral("Its table %1 holds %2 columns where its manifest.json lists %3")
                              .arg(document.Table)
                              .arg(table.ColumnCount)
                              .arg(columns));
        Parallel::Report building;
        if (progress) building = [&](double done) { return step(2.0 / 3.0, done); };
        std::optional<BuiltTable> built = BuiltTable::Build(std::move(table), building);
        if (!built) {
            reading = Reading{};
            reading.Stopped = true;
            return reading;
        }
        reading.Tables.push_back(std::move(*built));
        before += share;
    }
    return reading;
}

} // namespace Session

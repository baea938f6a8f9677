/*
 * Parts are only queued by reference until closing the archive writes them into a memory buffer,
 * which is then copied out; a failed close yields an empty array.
 */
#pragma once
// A ZIP archive made in memory from named parts, as a test or a fuzzing target builds the
// files it reads.
#include <QByteArray>

#include <zip.h>

#include <utility>
#include <vector>

namespace ZipBytes {

inline QByteArray Archive(const std::vector<std::pair<const char*, QByteArray>>& parts)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target) return QByteArray();
    // Closing the archive drops its own reference to the target, so this extra one keeps the
    // written bytes readable.
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(target);
        return QByteArray();
    }
    for (const auto& [name, bytes] : parts) {
        // The final 0 leaves the bytes owned by parts, which must stay alive until zip_close.
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0);
        // A successful add hands the source to the archive, so only a refused one is freed here.
        if (source && zip_file_add(archive, name, source, ZIP_FL_OVERWRITE) < 0) zip_source_free(source);
    }
    QByteArray out;
    if (zip_close(archive) != 0) {
        zip_discard(archive);
    } else if (zip_source_open(target) == 0) {
        char block[4096];
        for (zip_int64_t got; (got = zip_source_read(target, block, sizeof block)) > 0;) out.append(block, static_cast<qsizetype>(got));
        zip_source_close(target);
    }
    zip_source_free(target);
    return out;
}

} // namespace ZipBytes

#pragma once
// A session file: a ZIP archive of the manifest (SessionManifest.h) and one table per
// document, each written by the data window's own saver (DataText::SaveLines) and read back
// by the program's own reader (TextImport), so that a table reads back as a data file of
// the same cells does, "NA" and all. The archive is written whole beside the old file and
// then renamed over it, as every save is (Platform::ReplaceFile). Reading checks the whole
// archive (the manifest, every table and its columns against the manifest) before anything
// is built from it, within the bounds of sizes that ZipArchive and the manifest keep.
#include "data/DataText.h"
#include "model/BuiltTable.h"
#include "model/TextImport.h"
#include "session/SessionManifest.h"

#include <QByteArray>
#include <QString>

#include <vector>

class SheetModel;

namespace Session {

// The entry of document i's table (from 0): "data1.csv", "data2.csv", ...
QString TableEntry(int document);

// Writes the session at path: the manifest, then the sheet of each document under its
// entry (manifest.Documents[i].Table for sheets[i]). The empty text when it was written;
// else the reason ("Permission denied"), the file at path as it was. The sheets are taken
// as they stand (DataText::SavedSheet), so the writing may run on another thread; progress
// hears the part done (0 to 1) there, and false from it stops the writing (the reason is
// then Platform::StoppedReason), the file at path as it was.
QString Write(const QString& path, const Manifest& manifest, std::vector<DataText::SavedSheet> sheets,
              const TextImport::Progress& progress = {});
QString Write(const QString& path, const Manifest& manifest, const std::vector<const SheetModel*>& sheets);

struct Reading {
    Session::Manifest Manifest;
    // Each document's table, its sheet and model built, in the manifest's order.
    std::vector<BuiltTable> Tables;
    // Why the file opens as no session, as a sentence's second half ("It was saved by a newer
    // version of this program ..."); empty when it opens.
    QString Failure;
    // The progress stopped the reading: nothing to open and nothing to say.
    bool Stopped = false;
};

// The session in the file named by name as the system names it (any bytes); the progress
// hears the part done (0 to 1), and false from it stops the reading.
Reading Read(const QByteArray& name, const TextImport::Progress& progress = {});

} // namespace Session

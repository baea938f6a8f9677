#pragma once
// What a session file says beside its tables (its manifest.json): the format's version,
// every document open (the entry of its table, its file and title, whether it held edits no
// file holds, and its own choices: DocumentState), every window open (its kind as the
// name of the command that opens it, its document, the choices it states
// (DocumentWindow::Choices) and its frame's place and size), back to front, and every
// floating window of a document (its legend, its slice windows) with its place, back to front. Written as
// JSON that a person can read and compare; read back with every count, index and size
// checked, so that a manifest that is not what this program writes is refused with the
// reason, in the user's words, before anything opens.
#include "document/DocumentState.h"

#include <QByteArray>
#include <QJsonObject>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace Session {

// The version this program writes, and the newest it reads.
inline constexpr int FormatVersion = 1;
// The name of the manifest inside the archive.
inline constexpr const char* ManifestEntry = "manifest.json";

// Bounds a manifest is held to before anything is built from it.
inline constexpr qsizetype MaxManifestBytes = qsizetype{64} << 20;
inline constexpr int MaxDocuments = 1000;
inline constexpr int MaxWindows = 10000;
inline constexpr int MaxTextCharacters = 4096; // a kind, a title, a file name, an entry
inline constexpr int MaxPlace = 1000000;       // a frame's coordinates and size, in pixels

struct Document {
    // The entry of its table in the archive ("data1.csv").
    QString Table;
    // The file it was read from or last saved to (empty when none) and, when there is one,
    // its size and modification time then (a file changed since holds other data).
    QString File;
    qint64 FileSize = -1;
    qint64 FileModified = -1;
    QString Title;
    // It held edits that no file holds.
    bool Unsaved = false;
    // One column per column of its table.
    DocumentState State;
    // The data window's frame.
    QRect Place;
    bool operator==(const Document&) const = default;
};

struct Window {
    // The name of the command that opens it ("AnalyseRegression").
    QString Kind;
    // The index of its document in the session's list; none for a window of no data.
    std::optional<int> Document;
    QJsonObject Choices;
    QRect Place;
    bool operator==(const Window&) const = default;
};

// A floating window of a document: its colour legend, or the window of one condition of its
// slice. Absent from sessions written before floating windows were kept, which reopen them
// where they open anew.
struct Floating {
    // The index of its document in the session's list.
    int Document = 0;
    // The legend, or the slice window of the condition at this place (from 1) in the
    // document's slice.
    bool Legend = true;
    int Slice = 0;
    // Its frame, in screen coordinates (only its top-left corner is taken back: both kinds
    // size themselves to what they show).
    QRect Place;
    bool operator==(const Floating&) const = default;
};

struct Manifest {
    int Version = FormatVersion;
    std::vector<Document> Documents;
    std::vector<Window> Windows;
    // Back to front, so that reopening them in order stacks them as they stood.
    std::vector<Session::Floating> Floating;
    bool operator==(const Manifest&) const = default;
};

QByteArray WriteManifest(const Manifest& manifest);

// The manifest, or in Failure why the bytes are none this program reads ("It was saved by a
// newer version of this program ..."), a sentence's second half.
struct ManifestReading {
    Session::Manifest Manifest;
    QString Failure;
};
ManifestReading ReadManifest(const QByteArray& bytes);

} // namespace Session

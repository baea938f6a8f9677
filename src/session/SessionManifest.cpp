/*
 * Turns a session's Manifest into indented JSON and reads such JSON back under checks.
 * WriteManifest builds the tree from one small object per document, window and floating window,
 * and ReadManifest takes it apart with a matching function for each of the three kinds. Those
 * functions fetch their values through one shared Reader, which checks type and range, and keeps
 * the first reason for a refusal. The order of reading matters: size, syntax, format name and
 * version come before the lists, and documents come before the windows that point at them by
 * index. A key added on one side needs its counterpart on the other, and a default there if older
 * sessions are still to open.
 */
#include "session/SessionManifest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>
#include <cmath>

namespace Session {

namespace {

// The largest format number a refusal names.
constexpr double MostNamedVersion = 999999;

// An empty list is still written, as [], because TextList refuses a missing key.
QJsonArray Texts(const std::vector<QString>& texts)
{
    QJsonArray array;
    for (const QString& text : texts) array.append(text);
    return array;
}

// Width and height are written rather than the right and bottom edges, so an empty QRect goes out
// as 0, 0, 0, 0 and Place builds an equal one from it.
QJsonObject PlaceObject(const QRect& place)
{
    return {{QStringLiteral("x"), place.x()},
            {QStringLiteral("y"), place.y()},
            {QStringLiteral("width"), place.width()},
            {QStringLiteral("height"), place.height()}};
}

// The keys and the words for the column type must match those ReadDocument asks for. A file size
// or time below 0 means unknown and its key is left out; ReadDocument turns the missing key back
// into -1.
QJsonObject DocumentObject(const Document& document)
{
    QJsonArray columns;
    for (const DocumentState::Column& column : document.State.Columns)
        columns.append(QJsonObject{{QStringLiteral("type"), column.Categorical ? QStringLiteral("categorical") : QStringLiteral("numeric")},
                                   {QStringLiteral("order"), Texts(column.Order)}});
    // The conditions go out in order and without a number of their own. ReadDocument numbers them
    // from 1 by their place in this list, and a floating slice window refers to that number, so
    // the order must be kept.
    QJsonArray slice;
    for (const SliceCondition& condition : document.State.Slice)
        slice.append(QJsonObject{{QStringLiteral("column"), condition.Column},
                                 {QStringLiteral("every"), condition.Every},
                                 {QStringLiteral("inside"), Texts(condition.Inside)}});
    QJsonObject object{{QStringLiteral("table"), document.Table},
                       {QStringLiteral("file"), document.File},
                       {QStringLiteral("title"), document.Title},
                       {QStringLiteral("unsaved"), document.Unsaved},
                       {QStringLiteral("columns"), columns},
                       {QStringLiteral("slice"), slice},
                       {QStringLiteral("colour"), document.State.Colour},
                       {QStringLiteral("counts"), document.State.Counts},
                       {QStringLiteral("confidence"), document.State.ConfidencePercent},
                       {QStringLiteral("place"), PlaceObject(document.Place)}};
    // Whole numbers of bytes and milliseconds, exact in a JSON number up to 2^53.
    if (document.FileSize >= 0) object.insert(QStringLiteral("fileSize"), static_cast<double>(document.FileSize));
    if (document.FileModified >= 0) object.insert(QStringLiteral("fileModified"), static_cast<double>(document.FileModified));
    return object;
}

// A window of no data gets no "document" key at all, not a null: ReadWindow goes by the presence
// of the key and would refuse a null as no whole number.
QJsonObject WindowObject(const Window& window)
{
    QJsonObject object{{QStringLiteral("kind"), window.Kind},
                       {QStringLiteral("choices"), window.Choices},
                       {QStringLiteral("place"), PlaceObject(window.Place)}};
    if (window.Document) object.insert(QStringLiteral("document"), *window.Document);
    return object;
}

// Only a slice window writes its condition's number. For a legend the key is left out, and Slice
// comes back as its default 0.
QJsonObject FloatingObject(const Floating& floating)
{
    QJsonObject object{{QStringLiteral("document"), floating.Document},
                       {QStringLiteral("kind"), floating.Legend ? QStringLiteral("legend") : QStringLiteral("slice")},
                       {QStringLiteral("place"), PlaceObject(floating.Place)}};
    if (!floating.Legend) object.insert(QStringLiteral("slice"), floating.Slice);
    return object;
}

// Reads the parts of a manifest, keeping the first thing found wrong as the reason.
class Reader {
public:
    // Empty as long as nothing was refused. ReadManifest puts it into its own reason after a
    // reader function has returned nothing.
    QString Failure;

    bool Fail(const QString& what)
    {
        // The first reason wins because callers fetch several values before they test them. If a
        // document lacks both "table" and "title", both calls fail, and the user is told of the
        // table, which was asked for first.
        if (Failure.isEmpty()) Failure = what;
        return false;
    }
    // A whole number within [least, most] at key; a missing key is `missing` when one is given.
    std::optional<qint64> Integer(const QJsonObject& object, const char* key, qint64 least, qint64 most, const QString& where,
                                  std::optional<qint64> missing = std::nullopt)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        // Only an absent key takes the default; a null or a text under the key is refused. The
        // default skips the range check, which lets -1 stand for an unknown file size though the
        // range starts at 0.
        if (value.isUndefined() && missing) return missing;
        // A value that is no number becomes NaN here, and the test below refuses it. With the
        // range 0 to 3, 3.0 passes, while 2.5 fails the comparison with its floor and 4 fails the
        // upper bound.
        const double x = value.toDouble(std::nan(""));
        if (!value.isDouble() || !std::isfinite(x) || x != std::floor(x) || x < static_cast<double>(least) ||
            x > static_cast<double>(most)) {
            Fail(QStringLiteral("%1 has no %2 from %3 to %4").arg(where, QLatin1String(key)).arg(least).arg(most));
            return std::nullopt;
        }
        // The cast comes after the range check because converting a double that qint64 can't hold
        // is undefined. The largest bound asked for here is 2^53, up to which doubles hold whole
        // numbers exactly.
        return static_cast<qint64>(x);
    }
    std::optional<QString> Text(const QJsonObject& object, const char* key, const QString& where, bool mayBeEmpty)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        const QString text = value.toString();
        // The length is QString's, in UTF-16 units, so a character outside the basic plane counts
        // as two. A missing text, one of the wrong type, one too long and an empty one where
        // mayBeEmpty is false all give the same reason.
        if (!value.isString() || (!mayBeEmpty && text.isEmpty()) || text.size() > MaxTextCharacters) {
            Fail(QStringLiteral("%1 has no %2").arg(where, QLatin1String(key)));
            return std::nullopt;
        }
        return text;
    }
    std::optional<bool> Flag(const QJsonObject& object, const char* key, const QString& where)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        if (!value.isBool()) {
            Fail(QStringLiteral("%1 has no %2").arg(where, QLatin1String(key)));
            return std::nullopt;
        }
        return value.toBool();
    }
    std::optional<QJsonArray> Array(const QJsonObject& object, const char* key, const QString& where, qsizetype most)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        if (!value.isArray()) {
            Fail(QStringLiteral("%1 has no list %2").arg(where, QLatin1String(key)));
            return std::nullopt;
        }
        const QJsonArray array = value.toArray();
        // A list of exactly `most` entries still passes. The entries themselves are left to the
        // caller, which knows what they should be.
        if (array.size() > most) {
            Fail(QStringLiteral("%1 lists more %2 (%3) than the %4 this program reads").arg(where, QLatin1String(key)).arg(array.size()).arg(most));
            return std::nullopt;
        }
        return array;
    }
    std::optional<std::vector<QString>> TextList(const QJsonObject& object, const char* key, const QString& where)
    {
        // The bound can't be reached in practice: an entry takes at least one byte of JSON, and
        // ReadManifest has already refused more than MaxManifestBytes. The texts in the list are
        // not held to MaxTextCharacters, unlike those read by Text.
        const std::optional<QJsonArray> array = Array(object, key, where, MaxManifestBytes);
        if (!array) return std::nullopt;
        std::vector<QString> texts;
        texts.reserve(static_cast<std::size_t>(array->size()));
        for (const QJsonValue& value : *array) {
            if (!value.isString()) {
                Fail(QStringLiteral("%1 lists something other than a text in %2").arg(where, QLatin1String(key)));
                return std::nullopt;
            }
            texts.push_back(value.toString());
        }
        return texts;
    }
    // Negative corners are allowed, as on a screen left of or above the main one, but negative
    // sizes are not. MaxPlace keeps the four casts to int in range, and the right and bottom edges
    // that QRect works out stay near 2,000,000 at most.
    std::optional<QRect> Place(const QJsonObject& object, const QString& where)
    {
        const QJsonValue value = object.value(QLatin1String("place"));
        if (!value.isObject()) {
            Fail(QStringLiteral("%1 has no place").arg(where));
            return std::nullopt;
        }
        const QJsonObject place = value.toObject();
        const auto x = Integer(place, "x", -MaxPlace, MaxPlace, where + QStringLiteral("'s place"));
        const auto y = Integer(place, "y", -MaxPlace, MaxPlace, where + QStringLiteral("'s place"));
        const auto width = Integer(place, "width", 0, MaxPlace, where + QStringLiteral("'s place"));
        const auto height = Integer(place, "height", 0, MaxPlace, where + QStringLiteral("'s place"));
        if (!x || !y || !width || !height) return std::nullopt;
        return QRect(static_cast<int>(*x), static_cast<int>(*y), static_cast<int>(*width), static_cast<int>(*height));
    }
    std::optional<QJsonObject> Object(const QJsonValue& value, const QString& where)
    {
        if (!value.isObject()) {
            Fail(QStringLiteral("%1 is not a set of named values").arg(where));
            return std::nullopt;
        }
        return value.toObject();
    }
};

// Reads one entry of the "documents" list. Index counts from 0 and the reasons count from 1, so
// the first entry is called "document 1". Nothing is returned on a refusal, with the reason left
// in the reader.
std::optional<Document> ReadDocument(Reader& reader, const QJsonValue& value, int index)
{
    const QString where = QStringLiteral("document %1").arg(index + 1);
    const std::optional<QJsonObject> object = reader.Object(value, where);
    if (!object) return std::nullopt;
    Document document;
    const auto table = reader.Text(*object, "table", where, false);
    const auto file = reader.Text(*object, "file", where, true);
    const auto title = reader.Text(*object, "title", where, true);
    const auto unsaved = reader.Flag(*object, "unsaved", where);
    // Sessions that leave out the size or the time give -1, the same value Document starts with,
    // so an unknown one survives a save and a reading.
    const auto size = reader.Integer(*object, "fileSize", 0, qint64{1} << 53, where, -1);
    const auto modified = reader.Integer(*object, "fileModified", 0, qint64{1} << 53, where, -1);
    const auto columns = reader.Array(*object, "columns", where, 16384);
    const auto slice = reader.Array(*object, "slice", where, 1000);
    const auto place = reader.Place(*object, where);
    // These test whether a value was read, not what it is: unsaved is an optional<bool>, and a
    // false that was read properly passes. The values must not be dereferenced before this line.
    if (!table || !file || !title || !unsaved || !size || !modified || !columns || !slice || !place) return std::nullopt;
    // The columns have to be read first, since their count bounds the numbers below. The bound
    // includes the count itself: with three columns 0 to 3 pass and 4 is refused. Counts takes 0
    // for none, and so does its default.
    const qint64 count = columns->size();
    const auto colour = reader.Integer(*object, "colour", 0, count, where);
    const auto confidence = reader.Integer(*object, "confidence", 1, 99, where);
    // Absent from sessions written before counts were kept: none.
    const auto counts = reader.Integer(*object, "counts", 0, count, where, 0);
    if (!colour || !confidence || !counts) return std::nullopt;
    document.Table = *table;
    document.File = *file;
    document.Title = *title;
    document.Unsaved = *unsaved;
    document.FileSize = *size;
    document.FileModified = *modified;
    document.Place = *place;
    document.State.Colour = static_cast<int>(*colour);
    document.State.ConfidencePercent = static_cast<int>(*confidence);
    document.State.Counts = static_cast<int>(*counts);
    for (qsizetype c = 0; c < count; ++c) {
        const QString at = QStringLiteral("%1's column %2").arg(where).arg(c + 1);
        const std::optional<QJsonObject> column = reader.Object(columns->at(c), at);
        if (!column) return std::nullopt;
        const auto type = reader.Text(*column, "type", at, false);
        const auto order = reader.TextList(*column, "order", at);
        if (!type || !order) return std::nullopt;
        // The type is compared exactly, case included, so "Numeric" is refused. The reason fills
        // in both its parts in one call of arg, so that a "%1" inside a type from the file is
        // shown as it is and not replaced.
        if (*type != u"categorical" && *type != u"numeric") {
            reader.Fail(QStringLiteral("%1 has the type \"%2\", which is neither categorical nor numeric").arg(at, *type));
            return std::nullopt;
        }
        document.State.Columns.push_back({*type == u"categorical", std::move(*order)});
    }
    for (qsizetype i = 0; i < slice->size(); ++i) {
        const QString at = QStringLiteral("%1's slice condition %2").arg(where).arg(i + 1);
        const std::optional<QJsonObject> condition = reader.Object(slice->at(i), at);
        if (!condition) return std::nullopt;
        // Bounded by the columns of this same document, as colour is, so a condition can't point
        // beyond them. 0 passes here too.
        const auto column = reader.Integer(*condition, "column", 0, count, at);
        const auto every = reader.Flag(*condition, "every", at);
        const auto inside = reader.TextList(*condition, "inside", at);
        if (!column || !every || !inside) return std::nullopt;
        // The condition's number is its place in the list counted from 1: the entry at index 0
        // becomes condition 1. ReadFloating relies on this numbering when it checks a slice
        // window.
        document.State.Slice.push_back({static_cast<int>(i + 1), static_cast<int>(*column), *every, std::move(*inside)});
    }
    return document;
}

// Only the number of documents is needed here, to bound the index. The kind may be any text that
// isn't empty and within the length limit; whether a command of that name exists is not decided
// here.
std::optional<Window> ReadWindow(Reader& reader, const QJsonValue& value, int index, int documents)
{
    const QString where = QStringLiteral("window %1").arg(index + 1);
    const std::optional<QJsonObject> object = reader.Object(value, where);
    if (!object) return std::nullopt;
    Window window;
    const auto kind = reader.Text(*object, "kind", where, false);
    const auto place = reader.Place(*object, where);
    if (!kind || !place) return std::nullopt;
    window.Kind = *kind;
    window.Place = *place;
    if (object->contains(QLatin1String("document"))) {
        // With no documents the range below would run from 0 to -1, and its reason would make no
        // sense to a user, so this case gets words of its own.
        if (documents == 0) {
            reader.Fail(QStringLiteral("%1 names a document, and the session holds none").arg(where));
            return std::nullopt;
        }
        const auto document = reader.Integer(*object, "document", 0, documents - 1, where);
        if (!document) return std::nullopt;
        window.Document = static_cast<int>(*document);
    }
    // Missing choices leave the window's empty set. When present they must be an object, but what
    // is inside is passed on unchecked, so whoever applies them has to cope with unknown names and
    // values.
    const QJsonValue choices = object->value(QLatin1String("choices"));
    if (!choices.isUndefined()) {
        const std::optional<QJsonObject> taken = reader.Object(choices, where + QStringLiteral("'s choices"));
        if (!taken) return std::nullopt;
        window.Choices = *taken;
    }
    return window;
}

// Takes the documents already read, not just their number, because a slice window is checked
// against the conditions of the document it belongs to.
std::optional<Floating> ReadFloating(Reader& reader, const QJsonValue& value, int index, const std::vector<Document>& documents)
{
    const QString where = QStringLiteral("floating window %1").arg(index + 1);
    const std::optional<QJsonObject> object = reader.Object(value, where);
    if (!object) return std::nullopt;
    if (documents.empty()) {
        reader.Fail(QStringLiteral("%1 names a document, and the session holds none").arg(where));
        return std::nullopt;
    }
    const auto document = reader.Integer(*object, "document", 0, static_cast<qint64>(documents.size()) - 1, where);
    const auto kind = reader.Text(*object, "kind", where, false);
    const auto place = reader.Place(*object, where);
    if (!document || !kind || !place) return std::nullopt;
    Floating floating;
    floating.Document = static_cast<int>(*document);
    floating.Place = *place;
    // Any kind but "legend" counts as a slice window for the moment, and the next test then
    // refuses those that are not "slice".
    floating.Legend = *kind == u"legend";
    if (!floating.Legend && *kind != u"slice") {
        reader.Fail(QStringLiteral("%1 is of the kind \"%2\", which is neither legend nor slice").arg(where, *kind));
        return std::nullopt;
    }
    if (!floating.Legend) {
        const auto conditions = static_cast<qint64>(documents[static_cast<std::size_t>(*document)].State.Slice.size());
        // The upper bound is kept at 1 or more so that the range can be put into words. With two
        // conditions 1 and 2 pass, and 3 is refused here. With none, the range is 1 to 1, a 1 gets
        // through, and the comparison with conditions below refuses it with a clearer reason.
        const auto slice = reader.Integer(*object, "slice", 1, std::max<qint64>(conditions, 1), where);
        if (!slice) return std::nullopt;
        if (*slice > conditions) {
            reader.Fail(QStringLiteral("%1 names a condition its document's slice lacks").arg(where));
            return std::nullopt;
        }
        floating.Slice = static_cast<int>(*slice);
    }
    return floating;
}

} // namespace

QByteArray WriteManifest(const Manifest& manifest)
{
    QJsonArray documents;
    for (const Document& document : manifest.Documents) documents.append(DocumentObject(document));
    QJsonArray windows;
    for (const Window& window : manifest.Windows) windows.append(WindowObject(window));
    // The version comes from the manifest, not from FormatVersion, so a caller that changes it
    // changes what is written. The format text must stay the same as the one ReadManifest compares
    // with.
    QJsonObject root{{QStringLiteral("format"), QStringLiteral("Tavrin session")},
                     {QStringLiteral("version"), manifest.Version},
                     {QStringLiteral("documents"), documents},
                     {QStringLiteral("windows"), windows}};
    // Without floating windows the key is left out, and reading gives an empty list again.
    if (!manifest.Floating.empty()) {
        QJsonArray floating;
        for (const Floating& one : manifest.Floating) floating.append(FloatingObject(one));
        root.insert(QStringLiteral("floating"), floating);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Success is an empty Failure, with the manifest filled in. The checks run from the cheapest and
// most general to the most detailed, so that the reason fits what is wrong with the file as a
// whole.
ManifestReading ReadManifest(const QByteArray& bytes)
{
    ManifestReading reading;
    // Clears what was read so far, so that a refusal at the third document does not hand back the
    // first two.
    const auto refuse = [&reading](const QString& why) {
        reading.Manifest = Manifest{};
        reading.Failure = why;
        return reading;
    };
    // Checked before parsing, so that an oversized manifest costs no parse. The shift turns bytes
    // into the megabytes named in the reason: 64 << 20 bytes shifted back by 20 gives 64.
    if (bytes.size() > MaxManifestBytes)
        return refuse(QStringLiteral("Its manifest.json is larger than the %1 MB a session's manifest may be").arg(MaxManifestBytes >> 20));
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return refuse(QStringLiteral("Its manifest.json is damaged (%1 at byte %2)").arg(error.errorString()).arg(error.offset));
    // A format that is missing or no text reads as an empty string, and so fails the comparison
    // like any other name.
    if (!json.isObject() || json.object().value(QLatin1String("format")).toString() != u"Tavrin session")
        return refuse(QStringLiteral("Its manifest.json does not describe a session"));
    const QJsonObject root = json.object();
    Reader reader;
    // The version first: a newer file is refused as newer, whatever else it holds.
    const QJsonValue version = root.value(QLatin1String("version"));
    // Kept as a double until its range is known, since converting something like 1e300 to an
    // integer is undefined. A version of 0, -1 or 1.5 is refused as no version, and 2 goes on to
    // be refused as newer.
    const double number = version.toDouble(0.0);
    if (!version.isDouble() || number != std::floor(number) || number < 1)
        return refuse(QStringLiteral("Its manifest.json names no version of the session format"));
    if (number > FormatVersion) {
        // A format number as short as a version's is named; any longer one (a damaged file,
        // 1e300) only as a later format, never as the hundreds of digits it writes out to.
        const QString format = number <= MostNamedVersion ? QStringLiteral("session format %1").arg(static_cast<qint64>(number))
                                                           : QStringLiteral("a later session format");
        return refuse(QStringLiteral("It was saved by a newer version of this program (%1; this version reads format %2 and older)")
                          .arg(format)
                          .arg(FormatVersion));
    }
    reading.Manifest.Version = static_cast<int>(number);
    // Both lists must be there, though either may be empty. They are fetched together, and if both
    // are wrong the reason is that of the documents.
    const auto documents = reader.Array(root, "documents", QStringLiteral("the session"), MaxDocuments);
    const auto windows = reader.Array(root, "windows", QStringLiteral("the session"), MaxWindows);
    if (!documents || !windows) return refuse(QStringLiteral("Its manifest.json is not what a session file holds: %1").arg(reader.Failure));
    // All documents are read before the windows and floating windows, whose indexes point into
    // this list. Its order must therefore stay that of the file.
    for (qsizetype i = 0; i < documents->size(); ++i) {
        std::optional<Document> document = ReadDocument(reader, documents->at(i), static_cast<int>(i));
        if (!document) return refuse(QStringLiteral("Its manifest.json is not what a session file holds: %1").arg(reader.Failure));
        reading.Manifest.Documents.push_back(std::move(*document));
    }
    for (qsizetype i = 0; i < windows->size(); ++i) {
        std::optional<Window> window = ReadWindow(reader, windows->at(i), static_cast<int>(i), static_cast<int>(documents->size()));
        if (!window) return refuse(QStringLiteral("Its manifest.json is not what a session file holds: %1").arg(reader.Failure));
        reading.Manifest.Windows.push_back(std::move(*window));
    }
    // Written since floating windows are kept; a session without them reopens them anew.
    if (root.contains(QLatin1String("floating"))) {
        // Once the key is present it must be a list; only its absence is accepted as an older
        // session. The bound is applied to this list by itself, apart from the windows above.
        const auto floating = reader.Array(root, "floating", QStringLiteral("the session"), MaxWindows);
        if (!floating) return refuse(QStringLiteral("Its manifest.json is not what a session file holds: %1").arg(reader.Failure));
        for (qsizetype i = 0; i < floating->size(); ++i) {
            std::optional<Floating> one = ReadFloating(reader, floating->at(i), static_cast<int>(i), reading.Manifest.Documents);
            if (!one) return refuse(QStringLiteral("Its manifest.json is not what a session file holds: %1").arg(reader.Failure));
            reading.Manifest.Floating.push_back(*one);
        }
    }
    return reading;
}

} // namespace Session

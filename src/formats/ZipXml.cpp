/*
 * Reads a named part out of a ZIP archive as blocks of unpacked bytes and turns them into XML
 * tokens. ZipArchive holds the libzip handle that a ZipPart opens its part through, so the archive
 * must outlive the parts read from it. XmlPart feeds ZipPart's blocks to Qt's stream reader
 * whenever that runs out of input, and PartXml restates its tokens as SheetXml's, in UTF-8. A
 * fault is kept as text where it is met and copied upward, and once set it ends the reading for
 * good.
 */
#include "formats/ZipXml.h"

#include <zip.h>

QStringView XmlAttribute(const QXmlStreamAttributes& attributes, QLatin1StringView name)
{
    // The first match wins: of a:name and b:name, the one written first is given.
    for (const QXmlStreamAttribute& attribute : attributes)
        if (attribute.name() == name) return attribute.value();
    return QStringView();
}

namespace {

// What a ZIP library's error says of the archive, in the file's terms; a fault of the
// system (reading, seeking) in the library's words, which carry the system's.
QString ArchiveFault(zip_error_t* error)
{
    switch (zip_error_code_zip(error)) {
    case ZIP_ER_EXISTS: return QStringLiteral("Two of its parts have the same name");
    case ZIP_ER_NOZIP: return QStringLiteral("It is not a ZIP archive, or it is cut short");
    case ZIP_ER_INCONS: return QStringLiteral("Its ZIP archive's directory does not agree with its parts");
    case ZIP_ER_EOF: return QStringLiteral("It ends before its ZIP archive does (it is cut short)");
    case ZIP_ER_CRC: return QStringLiteral("A part's bytes do not match their checksum");
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA: return QStringLiteral("A part's compressed bytes are damaged");
    case ZIP_ER_MULTIDISK: return QStringLiteral("It is a ZIP archive split over several files");
    case ZIP_ER_COMPNOTSUPP: return QStringLiteral("A part is compressed by a method this program cannot read");
    default: return QString::fromUtf8(zip_error_strerror(error));
    }
}

} // namespace

ZipArchive::ZipArchive(const QByteArray& name)
{
    int error = 0;
    archive_ = zip_open(name.constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive_) {
        zip_error_t why;
        zip_error_init_with_code(&why, error);
        failure_ = ArchiveFault(&why);
        // Frees what the error object holds, so the message has to be copied into failure_ before
        // this.
        zip_error_fini(&why);
    }
}

ZipArchive::~ZipArchive()
{
    // Closes the archive without writing anything back.
    if (archive_) zip_discard(archive_);
}

std::int64_t ZipArchive::PartSize(const QString& part) const
{
    if (!archive_) return -1;
    zip_stat_t stat;
    zip_stat_init(&stat);
    // libzip marks which fields it filled in; a size it does not vouch for counts as no part.
    if (zip_stat(archive_, part.toUtf8().constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) return -1;
    // An unsigned size past INT64_MAX would turn negative in the cast and pass for a missing part;
    // clamped, it is refused as too large instead.
    return stat.size > static_cast<zip_uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(stat.size);
}

bool ZipArchive::PartEncrypted(const QString& part) const
{
    if (!archive_) return false;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive_, part.toUtf8().constData(), 0, &stat) != 0) return false;
    return (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
}

ZipPart::ZipPart(const ZipArchive& archive, const QString& part)
{
    // The checks run from the stated size to the encryption, and the part is opened only when all
    // pass; after a refusal file_ stays null and Read gives -1.
    size_ = archive.PartSize(part);
    if (size_ < 0) {
        failure_ = QStringLiteral("It has no part %1").arg(part);
        return;
    }
    if (size_ > ZipArchive::MaxPartBytes) {
        failure_ = QStringLiteral("Its part %1 unpacks to %2 bytes, more than the %3 this program reads").arg(part).arg(size_).arg(ZipArchive::MaxPartBytes);
        return;
    }
    if (archive.PartEncrypted(part)) {
        failure_ = QStringLiteral("It is encrypted (protected by a password), which this program cannot read");
        return;
    }
    file_ = zip_fopen(archive.Handle(), part.toUtf8().constData(), 0);
    if (!file_) failure_ = ArchiveFault(zip_get_error(archive.Handle()));
}

ZipPart::~ZipPart()
{
    if (file_) zip_fclose(file_);
}

// An empty part counts as wholly read, which also avoids dividing by zero.
double ZipPart::Done() const { return size_ > 0 ? static_cast<double>(read_) / static_cast<double>(size_) : 1.0; }

std::int64_t ZipPart::Read(char* into, std::int64_t most)
{
    if (!failure_.isEmpty()) return -1;
    if (!file_ || most <= 0) return 0;
    const zip_int64_t got = zip_fread(file_, into, static_cast<zip_uint64_t>(most));
    if (got < 0) {
        failure_ = ArchiveFault(zip_file_get_error(file_));
        return -1;
    }
    read_ += got;
    // The stated size was what passed the bound, so it is held to here: with 100 stated, a block
    // that brings read_ to 101 is a fault and none of its bytes are given.
    if (read_ > size_) {
        failure_ = QStringLiteral("A part unpacks to more than its stated size");
        return -1;
    }
    return got;
}

QString PartBytesFault(const ZipArchive& archive, const QString& part)
{
    ZipPart bytes(archive, part);
    QByteArray block(XmlPart::BlockBytes, Qt::Uninitialized);
    // The bytes are dropped; reading to the end is what makes libzip unpack them all and compare
    // the checksum.
    while (bytes.Read(block.data(), block.size()) > 0) {
    }
    return bytes.Failure();
}

XmlPart::XmlPart(const ZipArchive& archive, const QString& part) : bytes_(archive, part)
{
    // Entities are expanded no more than a document needs; a declaration is refused anyway.
    xml_.setEntityExpansionLimit(64);
    failure_ = bytes_.Failure();
}

bool XmlPart::Fill()
{
    if (ended_) return false;
    block_.resize(BlockBytes);
    const std::int64_t got = bytes_.Read(block_.data(), block_.size());
    if (got < 0) {
        failure_ = bytes_.Failure();
        return false;
    }
    if (got == 0) {
        // Remembered so that Next can tell XML that is cut short from a reader merely waiting for
        // more bytes.
        ended_ = true;
        return false;
    }
    // Given as a copy of just the bytes got, since block_ is overwritten by the next Fill.
    xml_.addData(QByteArray(block_.constData(), static_cast<qsizetype>(got)));
    return true;
}

QXmlStreamReader::TokenType XmlPart::Next()
{
    if (!failure_.isEmpty()) return QXmlStreamReader::Invalid;
    // Bounded: each turn either gives a token or reads a block of a part of bounded size.
    for (;;) {
        const QXmlStreamReader::TokenType token = xml_.readNext();
        if (token == QXmlStreamReader::Invalid) {
            // Running out of input is an error Qt's reader recovers from once data is added, so
            // the token is asked for again; the very first call comes this way too, as nothing has
            // been added yet.
            if (xml_.error() == QXmlStreamReader::PrematureEndOfDocumentError && Fill()) continue;
            // A failure Fill has just set, such as damaged bytes, is kept over the XML error it
            // led to.
            if (failure_.isEmpty())
                failure_ = ended_ && xml_.error() == QXmlStreamReader::PrematureEndOfDocumentError
                               ? QStringLiteral("A part ends before its XML does")
                               : QStringLiteral("Its XML is not well formed (%1)").arg(xml_.errorString());
            return QXmlStreamReader::Invalid;
        }
        if (token == QXmlStreamReader::DTD) {
            failure_ = QStringLiteral("A part holds a document type declaration");
            return QXmlStreamReader::Invalid;
        }
        // The root counts as 1, so an element at depth 64 is read and one inside it, making 65, is
        // refused.
        if (token == QXmlStreamReader::StartElement && ++depth_ > MaxDepth) {
            failure_ = QStringLiteral("Its XML is nested more than %1 deep").arg(MaxDepth);
            return QXmlStreamReader::Invalid;
        }
        // Lowered before the token is given: at an element's end Depth no longer counts that
        // element.
        if (token == QXmlStreamReader::EndElement) --depth_;
        return token;
    }
}

SheetXml::Token PartXml::Next()
{
    // Views given by Attribute point into values_, so they last only until the next token is asked
    // for.
    values_.clear();
    for (;;) {
        switch (part_.Next()) {
        case QXmlStreamReader::EndDocument: return Token::Done;
        case QXmlStreamReader::Invalid: return Token::Fault;
        case QXmlStreamReader::StartElement:
            uri_ = part_.Xml().namespaceUri().toUtf8().toStdString();
            [[fallthrough]];
        case QXmlStreamReader::EndElement:
            name_ = part_.Xml().name().toUtf8().toStdString();
            return part_.Xml().isStartElement() ? Token::Start : Token::End;
        case QXmlStreamReader::Characters:
            text_ = part_.Xml().text().toUtf8().toStdString();
            return Token::Text;
        default: break; // declarations, comments, instructions: nothing a sheet holds
        }
    }
}

std::string_view PartXml::Attribute(std::string_view name)
{
    const QStringView value = XmlAttribute(part_.Xml().attributes(), QLatin1StringView(name.data(), static_cast<qsizetype>(name.size())));
    // A deque leaves its elements in place as it grows, so views given earlier for the same start
    // stay valid; a missing attribute gives an empty one.
    return values_.emplace_back(value.toUtf8().toStdString());
}

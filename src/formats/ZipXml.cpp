#include "formats/ZipXml.h"

#include <zip.h>

QStringView XmlAttribute(const QXmlStreamAttributes& attributes, QLatin1StringView name)
{
    for (const QXmlStreamAttribute& attribute : attributes)
        if (attribute.name() == name) return attribute.value();
    return QStringView();
}

ZipArchive::ZipArchive(const QByteArray& name)
{
    int error = 0;
    archive_ = zip_open(name.constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive_) {
        zip_error_t why;
        zip_error_init_with_code(&why, error);
        failure_ = QString::fromUtf8(zip_error_strerror(&why));
        zip_error_fini(&why);
    }
}

ZipArchive::~ZipArchive()
{
    if (archive_) zip_discard(archive_);
}

std::int64_t ZipArchive::PartSize(const QString& part) const
{
    if (!archive_) return -1;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive_, part.toUtf8().constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) return -1;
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

XmlPart::XmlPart(const ZipArchive& archive, const QString& part)
{
    // Entities are expanded no more than a document needs; a declaration is refused anyway.
    xml_.setEntityExpansionLimit(64);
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
    if (!file_) failure_ = QString::fromUtf8(zip_error_strerror(zip_get_error(archive.Handle())));
}

XmlPart::~XmlPart()
{
    if (file_) zip_fclose(file_);
}

double XmlPart::Done() const { return size_ > 0 ? static_cast<double>(read_) / static_cast<double>(size_) : 1.0; }

bool XmlPart::Fill()
{
    if (!file_ || ended_) return false;
    block_.resize(BlockBytes);
    const zip_int64_t got = zip_fread(file_, block_.data(), static_cast<zip_uint64_t>(block_.size()));
    if (got < 0) {
        failure_ = QString::fromUtf8(zip_error_strerror(zip_file_get_error(file_)));
        return false;
    }
    if (got == 0) {
        ended_ = true;
        return false;
    }
    read_ += got;
    if (read_ > size_) {
        failure_ = QStringLiteral("A part unpacks to more than its stated size");
        return false;
    }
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
            if (xml_.error() == QXmlStreamReader::PrematureEndOfDocumentError && Fill()) continue;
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
        if (token == QXmlStreamReader::StartElement && ++depth_ > MaxDepth) {
            failure_ = QStringLiteral("Its XML is nested more than %1 deep").arg(MaxDepth);
            return QXmlStreamReader::Invalid;
        }
        if (token == QXmlStreamReader::EndElement) --depth_;
        return token;
    }
}

#pragma once
// The parts of a ZIP archive (a workbook) read as XML a block at a time, so that a part is
// never held whole, within bounds a hostile file cannot stretch: a part larger than
// MaxPartBytes unpacked is refused before it is read (an archive that unpacks to far more
// than it holds, a "ZIP bomb", tells its size first), as is one that unpacks to more than
// it said; an element nested deeper than MaxDepth, a document type declaration (where
// entities could multiply) and an encrypted part are refused too.
#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <cstdint>
#include <memory>

struct zip;

// The value of the attribute of that local name, whatever its prefix ("table:name" for
// "name"); empty when there is none.
QStringView XmlAttribute(const QXmlStreamAttributes& attributes, QLatin1StringView name);

class ZipArchive {
public:
    static constexpr std::int64_t MaxPartBytes = std::int64_t{1} << 32;

    explicit ZipArchive(const QByteArray& name);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Why the archive cannot be read; empty while it can.
    const QString& Failure() const { return failure_; }
    // The unpacked size of a part, or -1 when the archive has none of that name.
    std::int64_t PartSize(const QString& part) const;
    // Whether the part is encrypted.
    bool PartEncrypted(const QString& part) const;
    zip* Handle() const { return archive_; }

private:
    zip* archive_ = nullptr;
    QString failure_;
};

class XmlPart {
public:
    static constexpr int MaxDepth = 64;
    static constexpr std::int64_t BlockBytes = std::int64_t{1} << 20;

    // The part of the archive; a missing part reads as an empty document with Failure set.
    XmlPart(const ZipArchive& archive, const QString& part);
    ~XmlPart();
    XmlPart(const XmlPart&) = delete;
    XmlPart& operator=(const XmlPart&) = delete;

    // The next token, reading on as the XML reader needs: EndDocument at the end, Invalid at
    // a fault (Failure says which).
    QXmlStreamReader::TokenType Next();
    QXmlStreamReader& Xml() { return xml_; }
    int Depth() const { return depth_; }
    // Why the part could not be read to its end; empty while it can.
    const QString& Failure() const { return failure_; }
    // The part read so far (0 to 1).
    double Done() const;

private:
    bool Fill();

    QXmlStreamReader xml_;
    struct zip_file* file_ = nullptr;
    std::int64_t size_ = 0;
    std::int64_t read_ = 0;
    bool ended_ = false;
    int depth_ = 0;
    QByteArray block_;
    QString failure_;
};

// Calls each() at the start of every element of the part, to the part's end; false at a
// fault (the part's Failure says which).
template <class Each>
bool EachElement(XmlPart& part, Each each)
{
    for (;;) {
        const QXmlStreamReader::TokenType token = part.Next();
        if (token == QXmlStreamReader::EndDocument) return true;
        if (token == QXmlStreamReader::Invalid) return false;
        if (token == QXmlStreamReader::StartElement) each();
    }
}

#pragma once
// The parts of a ZIP archive (a workbook) read a block at a time, so that a part is never
// held whole, within bounds a hostile file cannot stretch: a part larger than MaxPartBytes
// unpacked is refused before it is read (an archive that unpacks to far more than it
// holds, a "ZIP bomb", tells its size first), as is one that unpacks to more than it said;
// an encrypted part is refused too. Read as XML by Qt's reader, an element nested deeper
// than MaxDepth and a document type declaration (where entities could multiply) are
// refused.
#include "formats/SheetXml.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <cstdint>
#include <deque>
#include <string>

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

// One part's unpacked bytes, within the bounds above.
class ZipPart : public XmlBytes {
public:
    // A missing part reads as no bytes with Failure set.
    ZipPart(const ZipArchive& archive, const QString& part);
    ~ZipPart() override;
    ZipPart(const ZipPart&) = delete;
    ZipPart& operator=(const ZipPart&) = delete;

    std::int64_t Read(char* into, std::int64_t most) override;
    std::int64_t Size() const override { return size_ < 0 ? 0 : size_; }
    // The part read so far (0 to 1).
    double Done() const;
    // Why the part could not be read to its end; empty while it can.
    const QString& Failure() const { return failure_; }

private:
    struct zip_file* file_ = nullptr;
    std::int64_t size_ = 0;
    std::int64_t read_ = 0;
    QString failure_;
};

// Why the part's bytes cannot be read to their end (compressed bytes damaged, a checksum
// that does not match, more bytes than it states); empty when they can. A reading refused on
// what it read from a part whose bytes are damaged is refused for the damage instead: what
// it met there (markup made of garbled bytes) is no reason to give, and both XML readers
// then give the same one.
QString PartBytesFault(const ZipArchive& archive, const QString& part);

class XmlPart {
public:
    static constexpr int MaxDepth = 64;
    static constexpr std::int64_t BlockBytes = std::int64_t{1} << 20;

    // The part of the archive; a missing part reads as an empty document with Failure set.
    XmlPart(const ZipArchive& archive, const QString& part);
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
    double Done() const { return bytes_.Done(); }

private:
    bool Fill();

    QXmlStreamReader xml_;
    ZipPart bytes_;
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

// A part read by Qt's reader as a sheet's XML: names, attributes and texts turned to UTF-8.
class PartXml : public SheetXml {
public:
    PartXml(const ZipArchive& archive, const QString& part) : part_(archive, part) {}

    Token Next() override;
    int Depth() const override { return part_.Depth(); }
    std::string_view Name() const override { return name_; }
    std::string_view NamespaceUri() const override { return uri_; }
    std::string_view Attribute(std::string_view name) override;
    std::string_view Text() const override { return text_; }
    double Done() const override { return part_.Done(); }
    QString Failure() const override { return part_.Failure(); }

private:
    XmlPart part_;
    std::string name_;
    std::string uri_;
    std::string text_;
    std::deque<std::string> values_; // the attributes asked for at this start
};

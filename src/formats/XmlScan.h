#pragma once
// A scanner of the XML a sheet's part is made of, for speed: a sheet of a million rows is
// some hundreds of megabytes of <row>, <c> and <v> (or <table:table-row>, <table:table-cell>,
// <text:p>), which Qt's reader takes about 15 MB a second to read; this reads it as bytes,
// a block at a time, without a string made per element.
//
// It reads a strict part of XML 1.0 with namespaces (the W3C recommendations), exactly as
// a conforming reader would: an optional UTF-8 byte order mark and declaration (version
// 1.0, encoding UTF-8); elements with ASCII names of at most one prefix, each prefix
// declared; attributes, each once, whose values hold no TAB, line break nor character
// reference; character data in UTF-8, lines ended as XML ends them (CR LF and CR become
// LF), the five predefined entities and character references to XML's characters decoded.
// Anything else (a document type declaration, a comment, a processing instruction, a CDATA
// section, another encoding, a fault of any kind, nesting deeper than XmlPart::MaxDepth, a
// tag longer than the buffer) is not judged here: the scanner stops with Unsure() set and
// Fault, and the part is read again by Qt's reader, whose reading (or refusal) stands.
#include "formats/SheetXml.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class XmlScan : public SheetXml {
public:
    // The most bytes of the part held at once; a tag must fit in them.
    static constexpr std::int64_t BufferBytes = std::int64_t{1} << 20;

    // piece: the most bytes read at once (less than the buffer only for tests, so that every
    // kind of markup falls across a piece's edge somewhere).
    explicit XmlScan(std::unique_ptr<XmlBytes> bytes, std::int64_t piece = BufferBytes);

    Token Next() override;
    int Depth() const override { return static_cast<int>(open_.size()) - (popPending_ ? 1 : 0); }
    std::string_view Name() const override { return name_; }
    std::string_view NamespaceUri() const override { return uri_; }
    std::string_view Attribute(std::string_view name) override;
    std::string_view Text() const override { return text_; }
    // The part taken so far, not only read: the rows a sheet will hold are foreseen from it.
    double Done() const override;
    QString Failure() const override;
    // Whether the scanner stopped at what it leaves to Qt's reader.
    bool Unsure() const { return !unsure_.empty(); }

private:
    struct Open {
        std::uint32_t nameStart;    // the qualified name, in names_
        std::uint32_t nameLength;
        std::uint32_t localStart;   // the local name after the prefix
        std::uint32_t bindings;     // bindings_ before its declarations
    };
    struct Binding {
        std::string prefix;
        std::string uri;
    };
    struct Attr {
        std::string_view prefix;
        std::string_view local;
        std::string_view uri;
        std::string_view plain;     // a value of plain characters, where it lies
        std::size_t valueStart;     // else the decoded value, in values_
        std::size_t valueLength;
    };

    Token Stop(const char* why);
    // At least count bytes from pos_ when the part holds them; false at a fault.
    bool Ensure(std::int64_t count);
    // Reads on: false at the part's end, a fault or a full buffer.
    bool More();
    bool Prolog();
    Token Markup();
    Token StartTag(std::size_t end);
    Token EndTag(std::size_t end);
    Token Characters();
    // The '>' ending the tag at pos_ (quotes skipped); npos when it is not in the buffer.
    std::size_t TagEnd() const;
    // A name at buffer_[at]: its length and its prefix's (0 for none); false when it is not
    // a name this scanner reads.
    bool NameAt(std::size_t at, std::size_t end, std::size_t& length, std::size_t& prefix) const;
    // Decodes the character data or attribute value [from, to) onto out; the index where it
    // stopped (to, or earlier where an item would run past a cut); false when unsure.
    bool Decode(std::size_t from, std::size_t to, bool attribute, bool cut, std::string& out, std::size_t& stop);
    const Binding* Bound(std::string_view prefix) const;
    // The default namespace looked up again, after the bindings changed.
    void Rebind();
    std::string_view LocalName(const Open& open) const;

    std::unique_ptr<XmlBytes> bytes_;
    std::size_t piece_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::int64_t got_ = 0;          // the bytes read in all
    bool ended_ = false;
    bool started_ = false;
    bool rootDone_ = false;
    bool endPending_ = false;      // an empty element's end, to give next
    bool popPending_ = false;      // an ended element, to drop at the next token
    std::string unsure_;

    std::vector<Open> open_;
    std::string names_;
    std::vector<Binding> bindings_;
    std::string_view defaultUri_;   // of the bindings in force, for names without a prefix
    std::vector<Attr> attrs_;
    std::string values_;
    std::string textScratch_;

    std::string_view name_;
    std::string_view uri_;
    std::string_view text_;
};

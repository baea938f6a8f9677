#pragma once
// The XML of a sheet's part as the readers of .xlsx and .ods take it: elements by their
// local names, attributes by theirs, texts as UTF-8. Two readers give it: Qt's XML reader
// (PartXml, any well-formed XML) and a scanner of the few kinds of markup a sheet is made
// of (XmlScan, many times faster), which leaves whatever else it meets to the first.
#include <QString>

#include <cstdint>
#include <string_view>

class SheetXml {
public:
    enum class Token : unsigned char { Start, End, Text, Done, Fault };

    virtual ~SheetXml() = default;
    // The next token: Done after the document's end, Fault at a fault (Failure says which).
    virtual Token Next() = 0;
    // The elements open, the one just started counted and the one just ended not.
    virtual int Depth() const = 0;
    // At Start and End: the element's local name; at Start its namespace's URI.
    virtual std::string_view Name() const = 0;
    virtual std::string_view NamespaceUri() const = 0;
    // At Start: the value of the first attribute of that local name, whatever its prefix;
    // empty when there is none. Valid until the next token.
    virtual std::string_view Attribute(std::string_view name) = 0;
    // At Text: the characters, as UTF-8. Valid until the next token.
    virtual std::string_view Text() const = 0;
    // The part read so far (0 to 1).
    virtual double Done() const = 0;
    virtual QString Failure() const = 0;
};

// The bytes of a part, read a block at a time.
class XmlBytes {
public:
    virtual ~XmlBytes() = default;
    // Up to most bytes into into: how many, 0 at the end, -1 at a fault.
    virtual std::int64_t Read(char* into, std::int64_t most) = 0;
    // The bytes the part holds in all.
    virtual std::int64_t Size() const = 0;
};

// Which reader reads a sheet's part: the scanner, handing over to Qt's reader what it
// does not read; Qt's reader alone; or (for tests) the scanner alone, refusing instead, and
// given the part a few bytes at a time, so that every kind of markup falls across an edge.
enum class XmlReading : unsigned char { Scanned, Safe, ScannedOnly };

namespace SheetValues {

// The length of a UTF-8 text in UTF-16 code units, as a QString counts it.
std::int64_t Utf16Length(std::string_view utf8);
// An attribute's or a cell's text read exactly as QString's toLongLong, toULongLong and
// toInt read it (white space at its ends allowed), quickly for plain digits.
bool ToInt64(std::string_view utf8, std::int64_t& value);
bool ToUInt64(std::string_view utf8, std::uint64_t& value);
int ToInt(std::string_view utf8, int otherwise);
// A cell's value as a number after QString::trimmed(), read by std::from_chars whole;
// false when it is no number.
bool TrimmedToDouble(std::string_view utf8, double& value);
// Whether the text trimmed as QString::trimmed() trims it is exactly word.
bool TrimmedIs(std::string_view utf8, std::string_view word);
QString ToQString(std::string_view utf8);

} // namespace SheetValues

/*
 * Reads a part's XML as a stream of tokens through one fixed buffer, taking a plain subset of the
 * language and giving up with a reason on the rest. Next drives it: Prolog runs once, then Markup
 * hands each tag to StartTag or EndTag, and Characters gives the text between tags. More alone
 * refills the buffer, and it shifts the unread bytes to the front, so views and indices kept
 * across a call to it go stale. The stacks open_, names_ and bindings_ grow at a start tag and are
 * cut back after the matching end. The first failure is kept and ends the scan.
 */
#include "formats/XmlScan.h"

#include "formats/ZipXml.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr std::string_view xmlUri = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view xmlnsUri = "http://www.w3.org/2000/xmlns/";

// The longest item of character data (an entity or character reference, a UTF-8
// sequence, "]]>", CR LF) is shorter than this: data cut this far before the buffer's end
// is decoded whole.
constexpr std::size_t margin = 16;
// Bounds on what one element may declare, beyond which Qt's reader judges.
constexpr std::size_t maxAttributes = 64;
// Counted over all the open elements together, the built-in xml binding included, since bindings_
// holds every binding in scope.
constexpr std::size_t maxBindings = 4096;
constexpr std::size_t maxName = 1024;

enum Class : unsigned char { Other, Plain, NameStart, NameRest };

// Bytes copied as they are: in character data, any ASCII character but the markup ones,
// ']' (of "]]>") and CR; in an attribute value the same without TAB and LF (which a value
// normalises to spaces) but with ']'.
constexpr std::array<bool, 256> PlainBytes(bool attribute)
{
    // Bytes from 0x80 up stay false, so that Decode stops at them and has Utf8Sequence check them.
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x7F + 1; ++c) plain[static_cast<std::size_t>(c)] = true;
    plain['&'] = plain['<'] = false;
    if (attribute) {
        plain['"'] = plain['\''] = true;
    } else {
        plain[']'] = false;
        plain['\t'] = plain['\n'] = true;
    }
    return plain;
}
constexpr std::array<bool, 256> plainText = PlainBytes(false);
constexpr std::array<bool, 256> plainValue = PlainBytes(true);

constexpr std::array<Class, 256> NameClasses()
{
    // Value-initialised, so every byte not named below is Other. That includes ':', which NameAt
    // handles itself, and every non-ASCII byte, which therefore ends a name.
    std::array<Class, 256> classes{};
    for (int c = 'a'; c <= 'z'; ++c) classes[static_cast<std::size_t>(c)] = NameStart;
    for (int c = 'A'; c <= 'Z'; ++c) classes[static_cast<std::size_t>(c)] = NameStart;
    classes['_'] = NameStart;
    for (int c = '0'; c <= '9'; ++c) classes[static_cast<std::size_t>(c)] = NameRest;
    classes['.'] = classes['-'] = NameRest;
    return classes;
}
constexpr std::array<Class, 256> nameClasses = NameClasses();

// The cast matters where char is signed: a byte such as 0xC3 would otherwise become a negative
// index.
inline Class ClassOf(char c) { return nameClasses[static_cast<unsigned char>(c)]; }
inline bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A character XML 1.0 allows, as a reference may name it.
bool XmlCharacter(std::uint32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Expects a character XmlCharacter accepts and checks nothing itself. U+20AC, for example, takes
// the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::uint32_t c, std::string& out)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The length of the well-formed UTF-8 sequence at text (at most available bytes) of a
// character XML allows (U+FFFE and U+FFFF are not); 0 when there is none.
std::size_t Utf8Sequence(const unsigned char* text, std::size_t available)
{
    // Read before available is looked at, so the caller must have at least one byte.
    const unsigned char lead = text[0];
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the second byte's range
    // C0 and C1 are left out as leads because they could only spell ASCII in two bytes. The
    // narrowed ranges below do the same for longer forms: E0 needs A0 or more next and F0 needs 90
    // or more, while F4 stops at 8F to stay within U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The length is tested first, so that no byte beyond the available ones is read.
    if (available < length || text[1] < low || text[1] > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((text[i] & 0xC0) != 0x80) return 0;
    if (lead == 0xEF && text[1] == 0xBF && (text[2] == 0xBE || text[2] == 0xBF)) return 0;
    return length;
}

// A character reference's digits ("65" or "x41"), its character; 0 when it names none XML
// allows.
std::uint32_t CharacterReference(std::string_view digits)
{
    const bool hex = !digits.empty() && digits.front() == 'x';
    if (hex) digits.remove_prefix(1);
    // The limit counts leading zeros too, so a longer reference is refused even if its value is
    // small.
    if (digits.empty() || digits.size() > 8) return 0;
    std::uint32_t c = 0;
    for (const char d : digits) {
        int value = -1;
        if (d >= '0' && d <= '9') value = d - '0';
        else if (hex && d >= 'a' && d <= 'f') value = d - 'a' + 10;
        else if (hex && d >= 'A' && d <= 'F') value = d - 'A' + 10;
        if (value < 0) return 0;
        c = c * (hex ? 16u : 10u) + static_cast<std::uint32_t>(value);
        // Checked at every digit, which keeps c small enough that the next multiplication cannot
        // overflow 32 bits. For "x41" c goes 4, then 4 * 16 + 1 = 65.
        if (c > 0x10FFFF) return 0;
    }
    // 0 can stand for failure because XML does not allow U+0000 either.
    return XmlCharacter(c) ? c : 0;
}

} // namespace

// The buffer has its full size whatever the piece; piece only caps how much one read asks for, and
// clamping it to at least 1 keeps a read from asking for nothing, which More would take for the
// end.
XmlScan::XmlScan(std::unique_ptr<XmlBytes> bytes, std::int64_t piece)
    : bytes_(std::move(bytes)), piece_(static_cast<std::size_t>(std::clamp<std::int64_t>(piece, 1, BufferBytes))),
      buffer_(static_cast<std::size_t>(BufferBytes))
{
    // The prefix xml is bound from the start.
    bindings_.push_back(Binding{"xml", std::string(xmlUri)});
}

// Counts the bytes consumed, not those merely read: with 400 of 1000 bytes read and 100 of them
// still waiting in the buffer, it gives 0.3. A size of zero or less counts as finished.
double XmlScan::Done() const
{
    const std::int64_t size = bytes_->Size();
    const auto taken = got_ - static_cast<std::int64_t>(end_ - pos_);
    return size > 0 ? static_cast<double>(taken) / static_cast<double>(size) : 1.0;
}

QString XmlScan::Failure() const
{
    if (unsure_.empty()) return QString();
    return QStringLiteral("Its XML is left to the full reader (%1)").arg(QString::fromStdString(unsure_));
}

// Keeps only the first reason, so a later Stop cannot hide the original cause. Once a reason is
// set, More reads nothing further. Callers return its result directly to hand the Fault on.
SheetXml::Token XmlScan::Stop(const char* why)
{
    if (unsure_.empty()) unsure_ = why;
    return Token::Fault;
}

// False means either the end of the part (ended_ is set) or a failure (unsure_ is set), and
// callers must tell the two apart. On success the unread bytes start at index 0, so positions
// found earlier have to be worked out again.
bool XmlScan::More()
{
    if (ended_ || !unsure_.empty()) return false;
    if (pos_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
    }
    // The unread bytes were moved to the front just above, so a full buffer here means that a
    // single unfinished item fills all of it.
    if (end_ == buffer_.size()) {
        Stop("a tag longer than the buffer");
        return false;
    }
    const std::int64_t got = bytes_->Read(buffer_.data() + end_, static_cast<std::int64_t>(std::min(buffer_.size() - end_, piece_)));
    if (got < 0) {
        Stop("the part cannot be read");
        return false;
    }
    if (got == 0) {
        ended_ = true;
        return false;
    }
    end_ += static_cast<std::size_t>(got);
    got_ += got;
    return true;
}

// True means only that nothing failed: a part that ends early also gives true with fewer than
// count bytes, so the caller still has to test the length.
bool XmlScan::Ensure(std::int64_t count)
{
    // Bounded: each turn reads more of a part of bounded size, or stops.
    while (static_cast<std::int64_t>(end_ - pos_) < count && More()) {
    }
    return unsure_.empty();
}

// Matches an ASCII name with at most one colon. length covers the whole qualified name and prefix
// only the part before the colon, 0 when there is none: "x:row" gives length 5 and prefix 1.
// Scanning stops at the first byte that cannot belong to the name, and the caller decides whether
// that byte may follow.
bool XmlScan::NameAt(std::size_t at, std::size_t end, std::size_t& length, std::size_t& prefix) const
{
    std::size_t i = at;
    if (i >= end || ClassOf(buffer_[i]) != NameStart) return false;
    for (++i; i < end && ClassOf(buffer_[i]) != Other; ++i) {
    }
    prefix = 0;
    if (i < end && buffer_[i] == ':') {
        prefix = i - at;
        ++i;
        if (i >= end || ClassOf(buffer_[i]) != NameStart) return false;
        for (++i; i < end && ClassOf(buffer_[i]) != Other; ++i) {
        }
    }
    length = i - at;
    return length <= maxName;
}

// Finds the '>' that closes the tag at pos_, jumping over quoted values because a '>' may stand
// inside them. It gives npos when the tag or a quoted value is not yet complete in the buffer;
// callers then call More and search again from the start of the tag.
std::size_t XmlScan::TagEnd() const
{
    for (std::size_t i = pos_ + 1; i < end_; ++i) {
        const char c = buffer_[i];
        if (c == '>') return i;
        if (c == '"' || c == '\'') {
            const void* close = std::memchr(buffer_.data() + i + 1, c, end_ - i - 1);
            if (!close) return std::string_view::npos;
            i = static_cast<std::size_t>(static_cast<const char*>(close) - buffer_.data());
        }
    }
    return std::string_view::npos;
}

// Appends to out and never clears it, so StartTag can gather several values in one string. stop is
// set only on success, and a refusal may leave part of the text in out. With cut set, the range
// must be longer than margin, or the subtraction for limit would wrap around.
bool XmlScan::Decode(std::size_t from, std::size_t to, bool attribute, bool cut, std::string& out, std::size_t& stop)
{
    const std::array<bool, 256>& plain = attribute ? plainValue : plainText;
    // An item that starts before limit may still look at bytes up to to, which is how a reference
    // or sequence begun near the limit is read whole.
    const std::size_t limit = cut ? to - margin : to;
    const auto* bytes = reinterpret_cast<const unsigned char*>(buffer_.data());
    std::size_t i = from;
    while (i < limit) {
        const std::size_t run = i;
        while (i < limit && plain[bytes[i]]) ++i;
        out.append(buffer_.data() + run, i - run);
        if (i >= limit) break;
        const unsigned char c = bytes[i];
        if (c == '&') {
            // Twelve bytes are enough for the longest reference taken, "#x", eight digits and ';',
            // and they stay within margin when the data is cut.
            const void* semicolon = std::memchr(bytes + i + 1, ';', std::min<std::size_t>(to - i - 1, 12));
            if (!semicolon) return false;
            const auto close = static_cast<std::size_t>(static_cast<const unsigned char*>(semicolon) - bytes);
            const std::string_view name(buffer_.data() + i + 1, close - i - 1);
            if (name == "lt") out += '<';
            else if (name == "gt") out += '>';
            else if (name == "amp") out += '&';
            else if (name == "apos") out += '\'';
            else if (name == "quot") out += '"';
            else if (attribute || name.empty() || name.front() != '#') return false;
            else if (const std::uint32_t character = CharacterReference(name.substr(1))) AppendUtf8(character, out);
            else return false;
            i = close + 1;
        } else if (c == '\r' && !attribute) {
            // CR LF and a lone CR end a line as LF.
            out += '\n';
            i += i + 1 < to && bytes[i + 1] == '\n' ? 2 : 1;
        } else if (c == ']' && !attribute) {
            // A ']' that does not begin "]]>" is ordinary text. When the data is cut, margin
            // guarantees that the two bytes after it can be seen.
            if (i + 2 < to && bytes[i + 1] == ']' && bytes[i + 2] == '>') return false;
            out += ']';
            ++i;
        } else if (c >= 0x80) {
            const std::size_t length = Utf8Sequence(bytes + i, to - i);
            if (length == 0) return false;
            out.append(buffer_.data() + i, length);
            i += length;
        } else {
            return false; // a control character, '<', or white space a value would normalise
        }
    }
    stop = i;
    return true;
}

// Has to run after every change to bindings_, even one that leaves the default namespace alone:
// defaultUri_ is a view into a string held there, and growing the vector can move that string.
void XmlScan::Rebind()
{
    const Binding* binding = Bound(std::string_view());
    defaultUri_ = binding ? std::string_view(binding->uri) : std::string_view();
}

std::string_view XmlScan::LocalName(const Open& open) const
{
    return std::string_view(names_.data() + open.localStart, open.nameStart + open.nameLength - open.localStart);
}

// Searches from the newest binding back, so an inner declaration hides an outer one. The empty
// prefix finds the default namespace. The pointer holds only until bindings_ next changes.
const XmlScan::Binding* XmlScan::Bound(std::string_view prefix) const
{
    for (auto binding = bindings_.rbegin(); binding != bindings_.rend(); ++binding)
        if (binding->prefix == prefix) return &*binding;
    return nullptr;
}

bool XmlScan::Prolog()
{
    const auto Refuse = [this](const char* why) {
        Stop(why);
        return false;
    };
    if (!Ensure(6)) return false;
    if (end_ - pos_ >= 3 && std::memcmp(buffer_.data() + pos_, "\xEF\xBB\xBF", 3) == 0) pos_ += 3;
    if (end_ - pos_ < 6 || std::memcmp(buffer_.data() + pos_, "<?xml", 5) != 0 || !Space(buffer_[pos_ + 5])) return true;
    // The declaration: version 1.0, then optionally encoding UTF-8 and standalone yes or no.
    std::size_t end = TagEnd();
    while (end == std::string_view::npos) {
        if (!More()) return Refuse("a declaration without its end");
        end = TagEnd();
    }
    if (buffer_[end - 1] != '?') return Refuse("an unusual declaration");
    // Taken only after the loop above, since More may have moved the declaration to the buffer's
    // front and changed pos_.
    std::size_t p = pos_ + 5;
    const char* names[] = {"version", "encoding", "standalone"};
    std::size_t next = 0;
    for (;;) {
        const std::size_t space = p;
        while (p < end - 1 && Space(buffer_[p])) ++p;
        if (p == end - 1) break;
        std::size_t length = 0, prefix = 0;
        if (p == space || !NameAt(p, end - 1, length, prefix) || prefix != 0) return Refuse("an unusual declaration");
        const std::string_view name(buffer_.data() + p, length);
        p += length;
        while (p < end - 1 && Space(buffer_[p])) ++p;
        if (p >= end - 1 || buffer_[p] != '=') return Refuse("an unusual declaration");
        for (++p; p < end - 1 && Space(buffer_[p]); ++p) {
        }
        if (p >= end - 1 || (buffer_[p] != '"' && buffer_[p] != '\'')) return Refuse("an unusual declaration");
        const void* close = std::memchr(buffer_.data() + p + 1, buffer_[p], end - 1 - p - 1);
        if (!close) return Refuse("an unusual declaration");
        const auto closing = static_cast<std::size_t>(static_cast<const char*>(close) - buffer_.data());
        const std::string_view value(buffer_.data() + p + 1, closing - p - 1);
        p = closing + 1;
        // next only moves forward, which enforces the order and rules out repeats. After version,
        // a standalone steps over encoding to index 2, while a second version runs on to 3, where
        // usual stays false and the declaration is refused.
        while (next < 3 && name != names[next]) {
            if (next == 0) return Refuse("an unusual declaration"); // the version comes first
            ++next;
        }
        bool usual = false;
        if (next == 0) {
            usual = value == "1.0";
        } else if (next == 1) {
            usual = value.size() == 5;
            // Setting bit 0x20 turns an ASCII capital into its small letter, so "UTF-8" and
            // "utf-8" both match.
            for (std::size_t k = 0; usual && k < 5; ++k) usual = (value[k] | (value[k] >= 'A' && value[k] <= 'Z' ? 0x20 : 0)) == "utf-8"[k];
        } else if (next == 2) {
            usual = value == "yes" || value == "no";
        }
        if (!usual) return Refuse("an unusual declaration");
        ++next;
    }
    if (next == 0) return Refuse("an unusual declaration");
    pos_ = end + 1;
    return true;
}

SheetXml::Token XmlScan::Next()
{
    // The closed element is dropped one call late because the name_ given with its End token is a
    // view into names_. It must be gone before the tests of open_ below, which decide whether the
    // scan is inside the root.
    if (popPending_) {
        const Open& closed = open_.back();
        names_.resize(closed.nameStart);
        if (bindings_.size() != closed.bindings) {
            bindings_.resize(closed.bindings);
            Rebind();
        }
        open_.pop_back();
        popPending_ = false;
    }
    // An empty-element tag such as <c/> gave only its Start on the last call; its End comes now,
    // without reading further.
    if (endPending_) {
        endPending_ = false;
        name_ = LocalName(open_.back());
        popPending_ = true;
        if (open_.size() == 1) rootDone_ = true;
        return Token::End;
    }
    if (!unsure_.empty()) return Token::Fault;
    if (!started_) {
        started_ = true;
        if (!Prolog()) return Token::Fault;
    }
    // Bounded: each turn moves on by a byte of the part or reads more of it.
    for (;;) {
        if (pos_ == end_ && !More()) {
            if (!unsure_.empty()) return Token::Fault;
            // ended_ and rootDone_ stay set, so calling again after Done gives Done again.
            if (rootDone_ && open_.empty()) return Token::Done;
            return Stop("the part ends before its XML does");
        }
        if (!open_.empty()) return buffer_[pos_] == '<' ? Markup() : Characters();
        // Outside the root element: white space only.
        const char c = buffer_[pos_];
        if (c == '<') return Markup();
        if (!Space(c)) return Stop("characters outside the root element");
        ++pos_;
    }
}

SheetXml::Token XmlScan::Markup()
{
    std::size_t end = TagEnd();
    while (end == std::string_view::npos) {
        // More has already recorded the reason when it failed for anything but the end of the
        // part.
        if (!More()) return ended_ ? Stop("the part ends within a tag") : Token::Fault;
        end = TagEnd();
    }
    const char second = buffer_[pos_ + 1];
    if (second == '/') return EndTag(end);
    if (second == '!' || second == '?') return Stop("a declaration, comment, instruction or CDATA section");
    return StartTag(end);
}

// Reads the tag in two passes: the first collects attributes and namespace declarations, the
// second resolves prefixes, since a declaration may follow the names that use it. Nothing here
// refills the buffer, so the views into it hold throughout. The element goes onto open_ only when
// the whole tag has been accepted.
SheetXml::Token XmlScan::StartTag(std::size_t end)
{
    if (rootDone_ && open_.empty()) return Stop("a second root element");
    if (open_.size() >= static_cast<std::size_t>(XmlPart::MaxDepth)) return Stop("deep nesting");
    std::size_t length = 0, prefix = 0;
    if (!NameAt(pos_ + 1, end, length, prefix)) return Stop("an unusual element name");
    const std::string_view qualified(buffer_.data() + pos_ + 1, length);
    std::size_t p = pos_ + 1 + length;
    attrs_.clear();
    values_.clear();
    const std::size_t bindingsBefore = bindings_.size();
    bool empty = false;
    for (;;) {
        const std::size_t space = p;
        while (p < end && Space(buffer_[p])) ++p;
        if (p == end) break;
        if (buffer_[p] == '/') {
            if (p + 1 != end) return Stop("a '/' within a tag");
            empty = true;
            break;
        }
        std::size_t nameLength = 0, namePrefix = 0;
        if (p == space || !NameAt(p, end, nameLength, namePrefix)) return Stop("an unusual attribute");
        const std::string_view name(buffer_.data() + p, nameLength);
        for (p += nameLength; p < end && Space(buffer_[p]); ++p) {
        }
        if (p >= end || buffer_[p] != '=') return Stop("an attribute without a value");
        for (++p; p < end && Space(buffer_[p]); ++p) {
        }
        if (p >= end || (buffer_[p] != '"' && buffer_[p] != '\'')) return Stop("an unquoted value");
        const void* close = std::memchr(buffer_.data() + p + 1, buffer_[p], end - p - 1);
        if (!close) return Stop("an unquoted value");
        const auto closing = static_cast<std::size_t>(static_cast<const char*>(close) - buffer_.data());
        // A value of plain characters is given where it lies; another is decoded.
        std::string_view plain(buffer_.data() + p + 1, closing - p - 1);
        const std::size_t valueStart = values_.size();
        for (const char c : plain) {
            if (!plainValue[static_cast<unsigned char>(c)]) {
                std::size_t stop = 0;
                if (!Decode(p + 1, closing, true, false, values_, stop)) return Stop("an unusual attribute value");
                // A null data pointer marks the value as decoded into values_. An empty value left
                // in the buffer still has a pointer, so the two cannot be confused.
                plain = std::string_view();
                break;
            }
        }
        p = closing + 1;
        const std::string_view value = plain.data() ? plain : std::string_view(values_).substr(valueStart);
        if (name == "xmlns") {
            if (value == xmlUri || value == xmlnsUri) return Stop("an unusual namespace declaration");
            bindings_.push_back(Binding{std::string(), std::string(value)});
        } else if (namePrefix == 5 && name.substr(0, 5) == "xmlns") {
            const std::string_view declared = name.substr(6);
            // The prefix xml and its URI may be bound only to each other, and a prefix cannot be
            // unbound with an empty value, unlike the default namespace.
            if ((declared == "xml") != (value == xmlUri) || value == xmlnsUri || value.empty() || declared == "xmlns")
                return Stop("an unusual namespace declaration");
            bindings_.push_back(Binding{std::string(declared), std::string(value)});
        } else {
            // The value's place is kept as an offset because values_ may be moved in memory when a
            // later attribute is decoded into it.
            attrs_.push_back(Attr{name.substr(0, namePrefix), name.substr(namePrefix == 0 ? 0 : namePrefix + 1), std::string_view(), plain, valueStart, value.size()});
        }
        if (attrs_.size() > maxAttributes || bindings_.size() > maxBindings) return Stop("many attributes");
    }
    // The names resolved once every declaration of the tag is bound.
    if (bindings_.size() != bindingsBefore) Rebind();
    // Taken after the last push_back of this tag, as an earlier pointer into bindings_ could be
    // left dangling.
    const Binding* element = prefix == 0 ? nullptr : Bound(qualified.substr(0, prefix));
    if (prefix != 0 && !element) return Stop("an undeclared prefix");
    for (std::size_t i = 0; i < attrs_.size(); ++i) {
        Attr& attr = attrs_[i];
        if (!attr.prefix.empty()) {
            const Binding* binding = Bound(attr.prefix);
            if (!binding) return Stop("an undeclared prefix");
            attr.uri = binding->uri;
        }
        // Compares resolved names, so a:id and b:id clash when both prefixes stand for the same
        // URI. An attribute without a prefix keeps an empty URI; the default namespace does not
        // apply to it.
        for (std::size_t j = 0; j < i; ++j)
            if (attrs_[j].local == attr.local && attrs_[j].uri == attr.uri) return Stop("an attribute given twice");
    }
    const auto nameStart = static_cast<std::uint32_t>(names_.size());
    names_.append(qualified);
    // With names_ already 10 bytes long, "x:row" gets nameStart 10, nameLength 5 and localStart
    // 12, from which LocalName takes the 3 bytes of "row". The last field is the number of
    // bindings to go back to when the element closes.
    open_.push_back(Open{nameStart, static_cast<std::uint32_t>(length), static_cast<std::uint32_t>(nameStart + (prefix == 0 ? 0 : prefix + 1)),
                         static_cast<std::uint32_t>(bindingsBefore)});
    name_ = LocalName(open_.back());
    uri_ = element ? std::string_view(element->uri) : defaultUri_;
    pos_ = end + 1;
    endPending_ = empty;
    return Token::Start;
}

SheetXml::Token XmlScan::EndTag(std::size_t end)
{
    // It holds the open element's name exactly, then perhaps white space.
    if (open_.empty()) return Stop("an end tag without its start");
    const Open& closing = open_.back();
    const std::size_t name = pos_ + 2;
    // Comparing the qualified name byte for byte suffices, since a matching end tag must repeat
    // the prefix as written. Against an open "row", "</rows>" passes here but fails below, where
    // the 's' is neither white space nor the end.
    if (end - name < closing.nameLength || std::memcmp(buffer_.data() + name, names_.data() + closing.nameStart, closing.nameLength) != 0)
        return Stop("an end tag that does not match");
    std::size_t p = name + closing.nameLength;
    while (p < end && Space(buffer_[p])) ++p;
    if (p != end) return Stop("an end tag that does not match");
    name_ = LocalName(closing);
    popPending_ = true;
    if (open_.size() == 1) rootDone_ = true;
    pos_ = end + 1;
    return Token::End;
}

// One stretch of text may come as several Text tokens, split where the buffer ends, so the caller
// has to join them. text_ points into the buffer or textScratch_ and holds only until the next
// call of Next.
SheetXml::Token XmlScan::Characters()
{
    // Bounded: each turn gives the characters up to the next markup or the buffer's end,
    // or reads more of the part.
    for (;;) {
        const void* markup = std::memchr(buffer_.data() + pos_, '<', end_ - pos_);
        const std::size_t to = markup ? static_cast<std::size_t>(static_cast<const char*>(markup) - buffer_.data()) : end_;
        const bool cut = !markup && !ended_;
        // With no more than margin bytes left, Decode might make no progress, so more is read
        // first. At the end of the part More sets ended_, and the next turn treats the rest as
        // whole.
        if (cut && end_ - pos_ <= margin) {
            if (!More() && !unsure_.empty()) return Token::Fault;
            continue;
        }
        const auto* bytes = reinterpret_cast<const unsigned char*>(buffer_.data());
        std::size_t i = pos_;
        while (i < to && plainText[bytes[i]]) ++i;
        // This may run right up to a cut, margin or not, because plain bytes never begin an item
        // that could be split.
        if (i == to) {
            // Plain characters, given where they lie.
            text_ = std::string_view(buffer_.data() + pos_, to - pos_);
            pos_ = to;
            if (!markup && ended_) return Stop("the part ends within an element");
            return Token::Text;
        }
        textScratch_.assign(buffer_.data() + pos_, i - pos_);
        std::size_t stop = i;
        // With 100 unread bytes, no '<' among them and more to come, decoding stops at byte 84 or
        // just after an item begun before it; the rest waits for the next token.
        if (!Decode(i, to, false, cut, textScratch_, stop)) return Stop("unusual characters");
        text_ = textScratch_;
        pos_ = stop;
        return Token::Text;
    }
}

// Looks by local name alone and gives the first match in the tag's order, whatever its namespace.
// A missing attribute gives a view with null data, while an empty value has a pointer. Use the
// result before calling Next again, which may move the buffer or clear values_.
std::string_view XmlScan::Attribute(std::string_view name)
{
    for (const Attr& attr : attrs_)
        if (attr.local == name) return attr.plain.data() ? attr.plain : std::string_view(values_).substr(attr.valueStart, attr.valueLength);
    return std::string_view();
}

#pragma once
// The characters of a data file's bytes. A byte-order mark decides UTF-16 (little or big
// endian) or UTF-8 and is dropped; otherwise the bytes are UTF-8, decoded sequence by
// sequence, and only a byte that begins no valid sequence is read as a Latin-1 letter, so
// one stray byte never mangles the correct letters around it.
#include <QByteArrayView>
#include <QString>

#include <string_view>

namespace TextDecoding {

QString Decode(QByteArrayView bytes);

// The characters of UTF-8 bytes, a leading byte-order mark kept as the character it is
// (QString::fromUtf8 would drop it): a cell's or heading's text exactly.
QString Utf8Text(std::string_view bytes);

} // namespace TextDecoding

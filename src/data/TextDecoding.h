#pragma once
// The characters of a data file's bytes. A byte-order mark decides UTF-16 (little or big
// endian) or UTF-8 and is dropped; otherwise the bytes are UTF-8, decoded sequence by
// sequence, and only a byte that begins no valid sequence is read as a Latin-1 letter, so
// one stray byte never mangles the correct letters around it.
#include <QByteArrayView>
#include <QString>

namespace TextDecoding {

QString Decode(QByteArrayView bytes);

} // namespace TextDecoding

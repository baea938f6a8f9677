#pragma once
// The system's text equality for Qt texts: the case of the basic Latin letters A-Z is
// ignored and nothing else is (the same rule as Text::Equals for std::string). Compare
// orders texts consistently with it. FoldedHash hashes texts consistently with it.
#include "model/SharedColumn.h"

#include <QString>
#include <QStringView>

#include <cstddef>
#include <vector>

namespace Text {

inline char16_t FoldCase(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool Equals(QStringView a, QStringView b);
// Negative, zero or positive as a sorts before, equal to or after b (by folded UTF-16 code).
int Compare(QStringView a, QStringView b);

struct FoldedHash {
    std::size_t operator()(const QString& s) const noexcept;
};

} // namespace Text

// A list of texts used from index 1 (element 0 ignored): the Qt counterpart of the numerical
// library's StringVector, holding the level labels of a categorical variable. The labels are
// shared, copy-on-write, with every part of the model and popup that lists them: an
// identifier's half a million labels are not copied for a window's work or its popup.
struct QStringVector {
    SharedColumn<QString> Name{std::vector<QString>(1)};
    // The labels stand in an order the user chose (Edit > Order), which every window lists
    // them in, rather than in its own order by counts or means.
    bool Chosen = false;
    int Number() const { return static_cast<int>(Name.size()) - 1; }
    // True when some item equals s under the system's text equality.
    bool Member(QStringView s) const;
};

/*
 * Equality, ordering and hashing all fold one UTF-16 unit at a time through FoldCase, so texts
 * that compare equal also hash equal, as a hashed container needs.
 */
#include "model/QtText.h"

namespace Text {

bool Equals(QStringView a, QStringView b)
{
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (FoldCase(a[i].unicode()) != FoldCase(b[i].unicode())) return false;
    return true;
}

int Compare(QStringView a, QStringView b)
{
    const qsizetype n = a.size() < b.size() ? a.size() : b.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = FoldCase(a[i].unicode());
        const char16_t y = FoldCase(b[i].unicode());
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    // One text is a prefix of the other here, and the shorter sorts first: "ab" comes before
    // "ABC".
    return a.size() < b.size() ? -1 : 1;
}

std::size_t FoldedHash::operator()(const QString& s) const noexcept
{
    // FNV-1a over the folded UTF-16 code units.
    std::size_t h = 1469598103934665603ull;
    for (QChar c : s) {
        h ^= FoldCase(c.unicode());
        h *= 1099511628211ull;
    }
    return h;
}

} // namespace Text

bool QStringVector::Member(QStringView s) const
{
    // A list with only the ignored element 0 has Number() 0, so the answer is false.
    for (int i = 1; i <= Number(); ++i)
        if (Text::Equals(Name[static_cast<std::size_t>(i)], s)) return true;
    return false;
}

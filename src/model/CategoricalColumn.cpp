/*
 * Turns texts into codes through a hash index filled only when a text is looked up. The vector
 * constructor and Set go through CodeOf, which first indexes texts that came by Shared or AddText,
 * then finds or appends the one asked for. Set and AddText raise writes_ while Reorder swaps in a
 * new array, and Holds notices either.
 */
#include "model/CategoricalColumn.h"
#include "model/Reordering.h"

#include <QHashFunctions>

CategoricalColumn::CategoricalColumn(const std::vector<QString>& texts) : CategoricalColumn(texts.size())
{
    for (std::size_t j = 0; j < texts.size(); ++j) (*codes_)[j] = CodeOf(texts[j]);
}

CategoricalColumn CategoricalColumn::Shared(std::shared_ptr<std::vector<std::uint32_t>> codes,
                                            std::shared_ptr<std::vector<QString>> texts, bool textsUnequal)
{
    CategoricalColumn column;
    if (codes) column.codes_ = std::move(codes);
    // An empty list is passed over: code 0 needs its entry, and Texts() would wrap round to
    // 4294967295.
    if (texts && !texts->empty()) column.texts_ = std::move(texts);
    column.textsUnequal_ = textsUnequal;
    return column;
}

CategoricalColumn::operator std::vector<QString>() const
{
    std::vector<QString> texts(size());
    for (std::size_t j = 0; j < texts.size(); ++j) texts[j] = (*this)[j];
    return texts;
}

void CategoricalColumn::Reorder(const std::vector<int>& order)
{
    // writes_ can stay as it is, since the new array's different owner already makes Holds false
    // for earlier notes.
    codes_ = std::make_shared<std::vector<std::uint32_t>>(Reordering::Gathered(*codes_, order, 1));
}

namespace {

// Whether the note names the array itself (not merely one at the same address since).
bool SameOwner(const std::weak_ptr<const void>& noted, const std::weak_ptr<const void>& now)
{
    return !noted.owner_before(now) && !now.owner_before(noted);
}

} // namespace

bool CategoricalColumn::Holds(const Source& source) const
{
    return source.Writes == writes_ && SameOwner(source.Codes, std::weak_ptr<const void>(codes_)) &&
           SameOwner(source.Texts, std::weak_ptr<const void>(texts_));
}

void CategoricalColumn::Set(std::size_t j, const QString& text)
{
    const std::uint32_t code = CodeOf(text);
    Unshared(codes_)[j] = code;
    textsUnequal_ = false;
    ++writes_;
}

std::uint32_t CategoricalColumn::AddText(const QString& text)
{
    Unshared(texts_).push_back(text);
    textsUnequal_ = false;
    ++writes_;
    return Texts();
}

void CategoricalColumn::Index(std::uint32_t code)
{
    // Never matching gives even a repeated text its own number; merging two would shift every
    // later number away from its code.
    index_.Insert(qHash((*texts_)[code]), [](std::uint32_t) { return false; });
}

std::uint32_t CategoricalColumn::CodeOf(const QString& text)
{
    if (text.isEmpty()) return 0;
    // Codes and the index's numbers agree: both count the texts in the order they came.
    while (indexed_ < Texts()) Index(++indexed_);
    const auto [code, isNew] = index_.Insert(qHash(text), [&](std::uint32_t n) { return (*texts_)[n] == text; });
    if (isNew) {
        Unshared(texts_).push_back(text);
        ++writes_;
        // Counts the text as indexed, or the next call's loop would insert it again.
        indexed_ = code;
    }
    return code;
}

bool operator==(const CategoricalColumn& a, const CategoricalColumn& b)
{
    if (a.size() != b.size()) return false;
    // Texts are compared, not codes, as two columns may number the same texts differently.
    for (std::size_t j = 0; j < a.size(); ++j)
        if (a[j] != b[j]) return false;
    return true;
}

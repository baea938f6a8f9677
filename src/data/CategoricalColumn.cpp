/*
 * Keeps a cell as a code into a list of texts, 0 standing for the empty one. A hash index turns a
 * text back into its code; it lags behind texts added directly and catches up at the next lookup.
 * Replaced texts stay in the list, so codes already given out hold.
 */
#include "data/CategoricalColumn.h"

#include <QHashFunctions>

CategoricalColumn::CategoricalColumn(const std::vector<QString>& texts) : codes_(texts.size(), 0)
{
    for (std::size_t j = 0; j < texts.size(); ++j) codes_[j] = CodeOf(texts[j]);
}

CategoricalColumn::operator std::vector<QString>() const
{
    std::vector<QString> texts(codes_.size());
    for (std::size_t j = 0; j < codes_.size(); ++j) texts[j] = texts_[codes_[j]];
    return texts;
}

void CategoricalColumn::Set(std::size_t j, const QString& text) { codes_[j] = CodeOf(text); }

std::uint32_t CategoricalColumn::AddText(const QString& text)
{
    texts_.push_back(text);
    return Texts();
}

void CategoricalColumn::Index(std::uint32_t code)
{
    // Answering false makes a text added twice take a number of its own; merging the two would put
    // the later codes one off.
    index_.Insert(qHash(texts_[code]), [](std::uint32_t) { return false; });
}

std::uint32_t CategoricalColumn::CodeOf(const QString& text)
{
    if (text.isEmpty()) return 0;
    // Codes and the index's numbers agree: both count the texts in the order they came.
    while (indexed_ < Texts()) Index(++indexed_);
    const auto [code, isNew] = index_.Insert(qHash(text), [&](std::uint32_t n) { return texts_[n] == text; });
    if (isNew) {
        texts_.push_back(text);
        indexed_ = code;
    }
    return code;
}

// Compares texts, not codes, which depend on arrival: "y", "y" is 1, 1 when built so, but 2, 2
// when an "x" came first.
bool operator==(const CategoricalColumn& a, const CategoricalColumn& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t j = 0; j < a.size(); ++j)
        if (a.texts_[a.codes_[j]] != b.texts_[b.codes_[j]]) return false;
    return true;
}

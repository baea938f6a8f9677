/*
 * Numbers distinct texts, pairing hash slots that hold numbers with a vector that holds the texts.
 */
#include "model/TextIndex.h"

#include "model/QtText.h"
#include "platform/LargePages.h"

TextIndex::TextIndex(std::size_t expected) : slots_(expected) { LargePages::Reserve(texts_, expected + 1); }

std::pair<int, bool> TextIndex::Insert(const QString& text)
{
    const auto [number, isNew] = slots_.Insert(Text::FoldedHash()(text), [&](std::uint32_t n) {
        return Text::Equals(texts_[n], text);
    });
    // Element 0 is already taken, so the first new text lands at index 1, its number.
    if (isNew) texts_.push_back(text);
    return {static_cast<int>(number), isNew};
}

int TextIndex::Find(const QString& text) const
{
    return static_cast<int>(slots_.Find(Text::FoldedHash()(text), [&](std::uint32_t n) { return Text::Equals(texts_[n], text); }));
}

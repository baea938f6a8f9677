/*
 * Numbers distinct texts in order of insertion and finds them again through an open-addressing
 * hash table with linear probing. Slots hold a hash and an index into texts_; number 0 marks a
 * free slot, so Find returns 0 for an absent text.
 */
#include "data/TextIndex.h"

#include "data/QtText.h"

TextIndex::TextIndex(std::size_t expected)
{
    // The capacity stays a power of two so that hash & mask can replace a modulo; 10 expected
    // texts give 32 slots.
    std::size_t capacity = 16;
    while (capacity < 2 * expected) capacity *= 2;
    slots_.resize(capacity);
    texts_.reserve(expected + 1);
}

std::pair<int, bool> TextIndex::Insert(const QString& text)
{
    // Growing before the probe keeps free slots in the table, without which a search for an absent
    // text would never end.
    if (2 * texts_.size() > slots_.size()) Grow();
    const std::uint64_t hash = Text::FoldedHash()(text);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.number == 0) {
            texts_.push_back(text);
            slot = {hash, static_cast<int>(texts_.size()) - 1};
            return {slot.number, true};
        }
        if (slot.hash == hash && Text::Equals(texts_[static_cast<std::size_t>(slot.number)], text))
            return {slot.number, false};
    }
}

int TextIndex::Find(const QString& text) const
{
    const std::uint64_t hash = Text::FoldedHash()(text);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.number == 0) return 0;
        if (slot.hash == hash && Text::Equals(texts_[static_cast<std::size_t>(slot.number)], text)) return slot.number;
    }
}

// Stored hashes are reused and texts are not compared, since the entries are already distinct;
// numbers given out earlier stay valid.
void TextIndex::Grow()
{
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.size() * 2, Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.number == 0) continue;
        std::size_t i = slot.hash & mask;
        while (slots_[i].number != 0) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

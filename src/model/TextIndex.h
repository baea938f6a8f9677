#pragma once
// Distinct texts under the system's text equality, numbered 1, 2, ... in order of first
// insertion (HashSlots over the folded hash): a lookup reads the text itself only when the
// hashes agree, which keeps the level pass and the distinct-text counts linear and light
// on memory traffic for columns of many distinct texts.
#include "model/HashSlots.h"

#include <QString>

#include <utility>
#include <vector>

class TextIndex {
public:
    explicit TextIndex(std::size_t expected = 16);

    // The number of the text, and whether it was new (its form is then kept as given).
    std::pair<int, bool> Insert(const QString& text);
    // The number of the text; 0 when it was never inserted.
    int Find(const QString& text) const;
    int Size() const { return static_cast<int>(texts_.size()) - 1; }
    // Texts 1 .. Size(), in order of first insertion (element 0 unused).
    const std::vector<QString>& Texts() const { return texts_; }

private:
    HashSlots slots_;
    std::vector<QString> texts_{QString()};
};

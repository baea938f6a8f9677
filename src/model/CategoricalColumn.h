#pragma once
// One categorical variable's texts by observation, used from index 1 like the model's other
// arrays: a code per observation into the column's distinct texts, so a text shared by
// many observations is stored once (code 0 is the empty text, a missing value). It reads
// like a std::vector<QString>: column[j] is the text of observation j. Through a non-const
// column, column[j] is a Cell, a copy of that text that writes back when assigned to as
// column[j] = text; a Cell kept in a variable is a plain copy, as an element copied out of
// a vector would be.
//
// A text column of the sheet hands its own codes and texts over (Shared) instead of the
// column holding them twice; whichever side writes first takes a copy of its own, as with
// NumberColumn. The shared list may then hold texts no observation has.
#include "model/CopyOnWrite.h"
#include "model/HashSlots.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class CategoricalColumn {
public:
    class Cell;

    CategoricalColumn() = default;
    // size empty texts.
    explicit CategoricalColumn(std::size_t size) : codes_(std::make_shared<std::vector<std::uint32_t>>(size, 0)) {}
    // Codes (from index 1) into texts (code 0 the empty text), shared with their owner
    // until either side writes. textsUnequal: the owner knows no two of the texts are equal
    // under the system's text equality.
    static CategoricalColumn Shared(std::shared_ptr<std::vector<std::uint32_t>> codes,
                                    std::shared_ptr<std::vector<QString>> texts, bool textsUnequal = false);
    // The texts of a plain array, in turn.
    CategoricalColumn(const std::vector<QString>& texts);
    operator std::vector<QString>() const;

    std::size_t size() const { return codes_->size(); }
    bool empty() const { return codes_->empty(); }
    const QString& operator[](std::size_t j) const { return (*texts_)[(*codes_)[j]]; }
    Cell operator[](std::size_t j);
    // Observation j's text, as assigning to column[j] sets it.
    void Set(std::size_t j, const QString& text);

    // ---- The codes ----
    // Whether the codes are those given (a sheet column's), shared.
    bool SharesCodes(const std::shared_ptr<std::vector<std::uint32_t>>& codes) const { return codes && codes_ == codes; }
    // The codes in a new order (a sort's): observation i + 1 takes the code of observation
    // order[i] + 1; the texts stay as they are. The codes are a new array, so a holder that
    // shared the old one keeps it. TakeCodes shares codes already in that order instead.
    void Reorder(const std::vector<int>& order);
    void TakeCodes(std::shared_ptr<std::vector<std::uint32_t>> codes)
    {
        if (codes) codes_ = std::move(codes);
    }
    // Whether the texts are those given, shared, and the codes equal to those given.
    bool SharesTexts(const std::shared_ptr<std::vector<QString>>& texts) const { return texts && texts_ == texts; }
    bool SameCodes(const std::vector<std::uint32_t>& codes) const { return *codes_ == codes; }
    // Whether both columns share one array of codes and one of texts: every write takes a
    // copy first while another holds them, so a column shared so since it was read from is
    // unchanged.
    bool SharesWith(const CategoricalColumn& other) const { return codes_ == other.codes_ && texts_ == other.texts_; }
    std::uint32_t CodeAt(std::size_t j) const { return (*codes_)[j]; }
    // Every code in place (index j the code of observation j), for a pass over them all.
    const std::uint32_t* CodeData() const { return codes_->data(); }
    void SetCode(std::size_t j, std::uint32_t code)
    {
        Unshared(codes_)[j] = code;
        ++writes_;
    }
    // The distinct texts: codes 1 .. Texts(), code 0 the empty text.
    std::uint32_t Texts() const { return static_cast<std::uint32_t>(texts_->size()) - 1; }
    const QString& TextOfCode(std::uint32_t code) const { return (*texts_)[code]; }
    // A new code for a non-empty text the column does not hold yet (the caller knows).
    std::uint32_t AddText(const QString& text);
    // Room for this many distinct texts before their list grows.
    void ReserveTexts(std::size_t count)
    {
        Unshared(texts_).reserve(count + 1);
        ++writes_;
    }
    // True when no two of the texts are known to be equal under the system's text
    // equality (as its maker knew when handing them over); a text set or added since may
    // equal another, so either makes it false. A level index can then take the codes as
    // they are, without looking a text up.
    bool TextsUnequal() const { return textsUnequal_; }

    // ---- Where the texts come from, for work that may be spared ----
    // The arrays the column reads and how often it has written into them in place: while a
    // column still reads the arrays noted and has written no more, every observation holds
    // the text it held when noted. The note keeps no array alive: a write into an array
    // another holder shares copies it first, so the array noted can change only through
    // this column (or a copy of it, which carries the count with it).
    struct Source {
        std::weak_ptr<const void> Codes;
        std::weak_ptr<const void> Texts;
        std::uint64_t Writes = 0;
    };
    Source Noted() const { return {codes_, texts_, writes_}; }
    bool Holds(const Source& source) const;

    // Equal when every observation's text is equal.
    friend bool operator==(const CategoricalColumn& a, const CategoricalColumn& b);

private:
    std::uint32_t CodeOf(const QString& text);
    void Index(std::uint32_t code);

    std::shared_ptr<std::vector<std::uint32_t>> codes_ = std::make_shared<std::vector<std::uint32_t>>();
    std::shared_ptr<std::vector<QString>> texts_ = std::make_shared<std::vector<QString>>(1);
    // The code of each text, built when a text is first set one cell at a time (codes
    // 1 .. indexed_ are in it).
    HashSlots index_;
    std::uint32_t indexed_ = 0;
    bool textsUnequal_ = false;
    // Writes into the arrays in place (Noted).
    std::uint64_t writes_ = 0;
};

class CategoricalColumn::Cell : public QString {
public:
    Cell(CategoricalColumn& column, std::size_t j) : QString(std::as_const(column)[j]), column_(column), j_(j) {}
    Cell(const Cell&) = default;
    Cell& operator=(const QString& text) &&
    {
        column_.Set(j_, text);
        QString::operator=(text);
        return *this;
    }
    Cell& operator=(const Cell& other) && { return std::move(*this) = static_cast<const QString&>(other); }
    Cell& operator=(const QString& text) &
    {
        QString::operator=(text);
        return *this;
    }
    Cell& operator=(const Cell& other) & { return *this = static_cast<const QString&>(other); }

private:
    CategoricalColumn& column_;
    std::size_t j_;
};

inline CategoricalColumn::Cell CategoricalColumn::operator[](std::size_t j) { return Cell(*this, j); }

inline int UBound(const CategoricalColumn& column) { return static_cast<int>(column.size()) - 1; }

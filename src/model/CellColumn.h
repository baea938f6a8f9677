#pragma once
// One column of a sheet, kept typed rather than as a text per cell. A cell is empty, a
// number written in its shortest round-trip form (fixed "0.000258" or scientific "5.3e-05",
// kept as the double alone, its text recovered from it), or a text, kept as a code into the
// column's list of distinct texts. Any other number text ("1.50", "007", "3E+10") is a text,
// so every cell shows and saves exactly as written. Reading a cell is O(1).
//
// Once a column holds a number cell it keeps a number for every row, from index 1 (element
// 0 unused): a number cell's value, the number a text cell begins with ("1.50" 1.5, "3 kg"
// 3), else 0. That is the numeric variable's array the model reads, so the model shares it
// (NumberColumn) instead of holding every double a second time; either side copies it
// before it writes while the other still shares it. The text cells' codes (also from index
// 1, 0 for a cell that is not a text) and the list of distinct texts are shared the same
// way with a categorical variable (CategoricalColumn).
#include "model/HashSlots.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

class CellColumn {
public:
    enum class Kind : std::uint8_t { Empty, Fixed, Scientific, Text };

    CellColumn() = default;
    explicit CellColumn(int rows);
    static CellColumn FromTexts(const std::vector<QString>& texts);

    int Size() const { return static_cast<int>(kinds_.size()); }
    // Room for cells before the storage grows.
    std::size_t Capacity() const { return kinds_.capacity(); }
    void Reserve(std::size_t rows);
    Kind KindAt(int row) const { return kinds_[static_cast<std::size_t>(row)]; }
    // The value of a number cell.
    double Value(int row) const { return (*values_)[static_cast<std::size_t>(row) + 1]; }
    // The number of every row from index 1 (see above); null while no cell is a number.
    // Shared: a holder copies it before writing.
    std::shared_ptr<std::vector<double>> Numbers() const { return values_; }
    // The code (1 .. Texts()) of a text cell, and the text of a code.
    int Code(int row) const { return static_cast<int>((*codes_)[static_cast<std::size_t>(row) + 1]); }
    const QString& TextOfCode(int code) const { return (*texts_)[static_cast<std::size_t>(code)]; }
    int Texts() const { return static_cast<int>(texts_->size()) - 1; }
    // The code of every row from index 1, null while no cell is a text; the distinct
    // texts (code 0 the empty text). Shared: a holder copies them before writing.
    std::shared_ptr<std::vector<std::uint32_t>> Codes() const { return codes_; }
    std::shared_ptr<std::vector<QString>> TextList() const { return texts_; }
    // True when no two of the distinct texts are equal under the system's text equality
    // (Text::Equals: the case of A-Z ignored), as known from adding them; false when that
    // is not known. A level index can then take the codes as they are.
    bool TextsUnequal() const { return textsUnequal_; }

    // The cell's text as written.
    QString Text(int row) const;
    // The text of a number cell, written into the buffer.
    std::string_view NumberText(int row, char (&buffer)[64]) const;
    // How a text is kept: a number kind (with its value) when the text is written exactly
    // as one of its value's shortest forms, else Text.
    static Kind KindOfText(QStringView text, double& value);
    void Set(int row, QStringView text);
    // The cell a number's shortest round-trip text (std::to_chars) makes, stored without
    // writing that text out nor reading it back; empty for a value that is not finite.
    void SetNumber(int row, double value);
    // The cell of row other, copied as it is kept (a text by its code, without looking it up).
    void SetSameAs(int row, int other);
    // The form of a finite value's shortest round-trip text: Fixed unless the scientific
    // form is shorter.
    static Kind ShortestKind(double value);
    void Append(QStringView text);
    // A cell given as UTF-8 (the file reader's bytes).
    void AppendUtf8(std::string_view text);
    // The cells first[0], first[stride], ... (count of them), in turn.
    void AppendUtf8Cells(const std::string_view* first, std::size_t count, std::size_t stride);
    // New cells are empty; surplus cells are dropped.
    void Resize(int rows);
    // The column with row i holding the cell of row order[i] of this one.
    CellColumn Reordered(const std::vector<int>& order) const;
    // The same in place: each row's kind, number and text code move, never a text; the
    // numbers and codes are new arrays, so a holder that shared the old ones keeps them.
    void Reorder(const std::vector<int>& order);
    // Releases what only appending needed.
    void FinishAppending();
    // A copy that shares the numbers, codes and texts and copies the kinds (a byte a row),
    // without the lookups of texts, which a write would build again: what work on another
    // thread reads or reorders (a save, a sort) while this column may be written meanwhile,
    // cheaply taken even for a million distinct texts.
    CellColumn Snapshot() const;
    // A sort landing: the rows become those of moved, a snapshot of this column reordered
    // (its texts this column's own, so the lookups stay); false, nothing changed, otherwise.
    bool TakeRows(CellColumn&& moved);

private:
    void Store(std::size_t row, Kind kind, double value, std::uint32_t code);
    // The numbers for writing: made on the first number cell, copied while shared.
    std::vector<double>& WritableNumbers();
    // The codes and the texts for writing, copied while shared.
    std::vector<std::uint32_t>& WritableCodes();
    std::vector<QString>& WritableTexts();
    std::uint32_t CodeOf(QStringView text);
    // The code of a cell's text appended as bytes, its hash HashSlots::FoldedText's, at
    // the row given.
    std::uint32_t CodeOfUtf8(std::string_view text, std::uint64_t hash, std::size_t row);
    // A cell appended as bytes: its kind and number, and the hash of a text (whose slot is
    // sent for); then stored at its row, whose arrays hold an empty cell, values and codes
    // the arrays' data (null while the column has none, made as the cell needs them).
    struct JudgedCell {
        Kind kind = Kind::Empty;
        double value = 0.0;
        std::uint64_t hash = 0;
    };
    void Judge(std::string_view text, JudgedCell& cell) const;
    void Put(std::size_t row, const JudgedCell& cell, std::string_view text, double*& values, std::uint32_t*& codes);

    struct ViewHash {
        using is_transparent = void;
        std::size_t operator()(QStringView v) const noexcept;
    };
    struct ViewEqual {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
    };

    std::vector<Kind> kinds_;
    std::shared_ptr<std::vector<double>> values_; // null until a number is stored
    std::shared_ptr<std::vector<std::uint32_t>> codes_; // null until a text is stored
    std::shared_ptr<std::vector<QString>> texts_ = std::make_shared<std::vector<QString>>(1);
    std::unordered_map<QString, std::uint32_t, ViewHash, ViewEqual> index_;
    // While appending UTF-8: each text appended found by the hash of its bytes, and its code.
    HashSlots utf8Index_;
    std::vector<std::uint32_t> utf8Codes_;
    // See TextsUnequal: true until a text is kept that may equal another.
    bool textsUnequal_ = true;
};

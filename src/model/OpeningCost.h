#pragma once
// The memory a file's data take once opened, judged before the file is read from its size
// and its first lines, so that a file too large for the machine is refused rather than
// taking the program down half way. The first lines are read as the reader reads the file
// (TextImport), and what each column would hold is counted per row and scaled to the
// file's size:
//   held    = sum over columns of rows x (1 + 8 if it holds a number + 4 if it holds a
//             text) + distinct texts x (72 + 2 x their length); a column whose texts are
//             mostly distinct in the first lines (an identifier) is taken as distinct in
//             every row, any other keeps the texts it showed;
//   model   = rows x (4 per categorical column, 8 per numeric column of few distinct
//             values, which is categorical too) + 12 per row heading of the first million
//             rows;
//   reading = the file's bytes (three times more when they must be decoded) + held;
//   need    = the larger of reading and held + model.
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace OpeningCost {

// The bytes the opening takes at its peak above what the program held before, for a file
// of fileSize bytes whose first bytes are head (the whole file when it is no longer).
std::int64_t Estimate(QByteArrayView head, std::int64_t fileSize);

// "It needs about 13 GB and this machine has 7.6 GB available": both sizes to two
// significant figures, or more when two would show them equal.
QString Refusal(std::int64_t need, std::int64_t available);

} // namespace OpeningCost

#pragma once
// Properties of a data window filled from text, shared by the import, reopen and paste
// targets: the typed model agrees with the sheet it was classified from, and a sheet's
// cells and column kinds as one comparable value.
#include <QString>

#include <vector>

class DataWindow;

namespace Fuzz {

// A finding unless every column has a kind and every numeric cell reads as the model holds it.
void CheckClassification(const DataWindow& window);

// The sheet as text and each column's kind ('n' numeric, 'c' categorical, 'b' both).
struct SheetImage {
    std::vector<QString> Headings;
    std::vector<std::vector<QString>> Columns;
    std::vector<char> Kinds;
    bool operator==(const SheetImage&) const = default;
};

// The window's sheet, without the columns a save leaves out when savedOnly.
SheetImage Image(const DataWindow& window, bool savedOnly);

// A finding naming the first difference, when the images differ.
void CheckSame(const SheetImage& before, const SheetImage& after, const char* what);

} // namespace Fuzz

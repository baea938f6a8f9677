#pragma once
// Measuring a report's columns away from its list. A list measures its cells in its fonts,
// with the room its style keeps beside a text; read on the window thread into a value
// (ListFonts), they let a step beside the window measure the table it made, so that a list
// shows a table of a hundred thousand rows without formatting its numbers first. The list
// takes those widths while it still has the same fonts and column count, and measures the
// table itself otherwise: the widths shown are the same either way.
#include "numerics/Progress.h"
#include "windowkit/ReportTable.h"
#include "cells/CellRoom.h"

#include <QFont>
#include <QFontMetricsF>

#include <vector>

namespace ReportColumns {

// What a list measures its cells with.
struct ListFonts {
    QFont Plain, Bold;
    int Beside = 0;          // CellRoom::Beside::Plain of the list
    int BesideCheckable = 0; // CellRoom::Beside::Checkable of the list
    int Columns = 0;         // the list's column count, for a table that leaves it unset

    bool operator==(const ListFonts& other) const
    {
        return Plain == other.Plain && Bold == other.Bold && Beside == other.Beside &&
               BesideCheckable == other.BesideCheckable;
    }
};

// The room a cell needs in a list of those fonts (a CellMeasure).
class TextMeasure {
public:
    explicit TextMeasure(const ListFonts& fonts);
    int operator()(const QString& text, bool isBold, bool checkable) const
    {
        return Beside.Needed(isBold ? Bold : Plain, text, checkable);
    }
    // The most room any text of a number shape needs in the plain font (a ShapeMeasure).
    int Shape(const CellRoom::NumberShape& shape) const { return Numbers.Needed(shape); }

    const CellRoom::Beside Beside;
    const QFontMetricsF Plain, Bold;
    const CellRoom::NumberRoom Numbers;
};

// The room each column of a table needs, as a list of those fonts finds it: the columns
// outside a grid's sample deferred (ContentWidths), for the list to measure in view. And
// which columns hold numbers, to stand right: at least half of their written cells, their
// headings then too.
struct MeasuredColumns {
    ListFonts Fonts;
    int Columns = 0;
    std::vector<int> Content;
    std::vector<bool> Deferred;
    std::vector<bool> Numeric;
};

// The table's column count in a list of those fonts: its own, or the list's it keeps.
int ColumnsOf(const ReportTable& table, const ListFonts& fonts);

MeasuredColumns Measure(const ReportTable& table, const ListFonts& fonts, const Numerics::Progress& progress = {});

// The table with its columns measured in those fonts (ReportTable::Measured), for a step
// beside the window to hand its list.
ReportTable Measured(ReportTable table, const ListFonts& fonts);

} // namespace ReportColumns

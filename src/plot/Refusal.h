#pragma once
// The sentence a plot shows in place of a drawing that was refused (a table of too many
// levels to tabulate), written in black in the middle of the plot's frame; over a drawing
// (the points a line would have joined) on a clear white band, so that the drawing does not
// hide it. A sentence wider than the canvas is broken between words into lines that fit.
#include <QString>
#include <QStringList>

class PlotClass;

namespace Graphs {

void DrawRefusal(PlotClass& plot, const QString& sentence);

// A short line about what the plot leaves out (the levels it draws no curve for), at the
// top left inside the frame, on a clear band over whatever is drawn there; broken between
// words where the frame is narrower.
void DrawNote(PlotClass& plot, const QString& line);

// The lines the sentence is drawn in: whole words, each line at most `room` wide by `width`
// (a word wider than the room alone on its line).
template <class Width>
QStringList RefusalLines(const QString& sentence, double room, Width width)
{
    QStringList lines;
    QString line;
    for (const QString& word : sentence.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && width(longer) > room) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty() || lines.isEmpty()) lines.push_back(line);
    return lines;
}

} // namespace Graphs

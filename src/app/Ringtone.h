#pragma once
// Ringtone text (name:defaults:notes, the ringtone text transfer format) read into notes:
// one entry per note, rests included, with its pitch as a note number (12 per octave)
// and its duration in seconds. The application turns the result into a sheet.
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace Ringtone {

struct Note {
    int Number = 0;                 // 1-based position in the notes section
    std::optional<int> Pitch;       // none for a rest, a note without letter, or a pitch out of range
    std::optional<double> Duration; // seconds; none when it would not be a finite number
                                    // or rounds past the largest one in four figures
};

struct Tune {
    QString Name;
    std::vector<Note> Notes; // in the order of the notes section
};

// Text with exactly three colon-separated fields, that is exactly two colons.
bool IsRingtone(QStringView text);

// Reads ringtone text. Never fails: whatever the rules make of the text is the result.
Tune Parse(QStringView text);

} // namespace Ringtone

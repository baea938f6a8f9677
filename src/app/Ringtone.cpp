#include "app/Ringtone.h"

#include "model/CellNumbers.h"
#include "numerics/StringRoutines.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace Ringtone {

namespace {

const QString kLetters = QStringLiteral("cdefgabp");
constexpr int kSemitones[] = {0, 2, 4, 5, 7, 9, 11};

// The number a text starts with, 0 when it starts with none.
double numericValue(QStringView text) { return CellNumbers::LeadingNumber(text).value_or(0.0); }

QString withoutSpaces(QStringView text)
{
    QString out = text.toString();
    out.remove(u' ');
    return out;
}

struct Defaults {
    QString Duration = QStringLiteral("4");
    QString Octave = QStringLiteral("6");
    double BeatLength = 0.5; // seconds
};

Defaults readDefaults(QStringView section)
{
    Defaults d;
    for (const QString& entry : withoutSpaces(section).split(u',')) {
        // The key runs to the first "=", the value from there to the next "=" or the end.
        const QStringList parts = entry.split(u'=');
        const QString& key = parts[0];
        const QString value = parts.size() > 1 ? parts[1] : QString();
        if (key == u"d") d.Duration = value;
        else if (key == u"o") d.Octave = value;
        else if (key == u"b") d.BeatLength = 60.0 / numericValue(value);
    }
    return d;
}

// A duration the sheet can show: its four-figure text reads back as a number (a finite
// one always does: figures that would round past the largest double are cut).
bool showable(double seconds)
{
    return std::isfinite(seconds) &&
           CellNumbers::LeadingNumber(QString::fromStdString(StringRoutines::EasySigFigs(seconds))).has_value();
}

// A real made whole by dropping its fraction, or none when it is no 32-bit integer.
std::optional<int> wholeNumber(double x)
{
    if (!std::isfinite(x)) return std::nullopt;
    const double t = std::trunc(x);
    if (t < std::numeric_limits<int>::min() || t > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(t);
}

Note readNote(int number, QStringView text, const Defaults& defaults)
{
    QString duration, letter, octave;
    bool dotted = false;
    for (QChar c : text) {
        if (kLetters.contains(c)) letter = c;
        else if (c == u'#') letter += c;
        else if (c == u'.') dotted = true;
        else if (letter.isEmpty()) duration += c;
        else octave = c;
    }
    if (duration.isEmpty()) duration = defaults.Duration;
    if (octave.isEmpty()) octave = defaults.Octave;

    Note note;
    note.Number = number;
    // A note without a letter has no semitone and so, like a rest, no pitch.
    const qsizetype semitone = letter.isEmpty() ? -1 : kLetters.indexOf(letter[0]);
    if (semitone >= 0 && letter[0] != u'p') {
        double pitch = 12.0 * numericValue(octave) + kSemitones[semitone];
        if (letter.endsWith(u'#')) pitch += 1.0;
        note.Pitch = wholeNumber(pitch);
    }
    // A duration value or tempo of 0 would make the note last for ever, and one too large
    // to show has no text: no duration then.
    double seconds = defaults.BeatLength / numericValue(duration);
    if (dotted) seconds *= 1.5;
    if (showable(seconds)) note.Duration = seconds;
    return note;
}

} // namespace

bool IsRingtone(QStringView text) { return text.count(u':') == 2; }

Tune Parse(QStringView text)
{
    const QStringList fields = text.toString().split(u':');
    auto field = [&](int i) { return i < fields.size() ? QStringView(fields[i]) : QStringView(); };
    Tune tune;
    tune.Name = field(0).toString();
    const Defaults defaults = readDefaults(field(1));
    int number = 0;
    for (const QString& piece : withoutSpaces(field(2)).split(u','))
        tune.Notes.push_back(readNote(++number, piece, defaults));
    return tune;
}

} // namespace Ringtone

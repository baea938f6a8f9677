// Edit > Paste of a ringtone or a brace list. A ringtone's notes become cells that read back
// as the numbers they show; a brace list becomes a sheet whose typed model agrees with it.
#include "FuzzSupport.h"
#include "SheetChecks.h"

#include "app/Ringtone.h"
#include "model/CellNumbers.h"
#include "data/DataWindow.h"
#include "numerics/StringRoutines.h"

#include <cmath>
#include <string>

namespace {

// The cells the ringtone import writes for each note must read as the note's numbers.
void CheckRingtone(const QString& text)
{
    const Ringtone::Tune tune = Ringtone::Parse(text);
    int number = 0;
    for (const Ringtone::Note& note : tune.Notes) {
        if (note.Number != ++number)
            Fuzz::Finding("ringtone-number", "",
                          "note " + std::to_string(number) + " numbered " + std::to_string(note.Number));
        if (!note.Duration) continue;
        const std::string which = "duration of note " + std::to_string(number);
        const QString cell = QString::fromStdString(StringRoutines::EasySigFigs(*note.Duration));
        const std::optional<double> shown = CellNumbers::LeadingNumber(cell);
        if (!CellNumbers::IsNumber(cell) || !shown)
            Fuzz::Finding("ringtone-unread", Fuzz::Shape(cell), which + " written " + Fuzz::Shown(cell) + ", which reads as missing");
        // Four figures keep the value to within half a unit of the fourth figure (and the
        // rounding of the double that holds it).
        const double d = *note.Duration;
        if (std::fabs(*shown - d) > 6e-4 * std::fabs(d))
            Fuzz::Finding("ringtone-shown", Fuzz::Shape(cell), which + " written " + Fuzz::Shown(cell) + " for " + std::to_string(d));
    }
}

void Check(const std::uint8_t* data, std::size_t size)
{
    QString text = Fuzz::Text(data, size);
    if (Ringtone::IsRingtone(text)) {
        CheckRingtone(text);
        return;
    }
    if (!text.startsWith(u'{')) text.prepend(u'{');
    DataWindow window;
    window.ImportData(text);
    Fuzz::CheckClassification(window);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return Fuzz::Run(data, size, 4096, Check); }

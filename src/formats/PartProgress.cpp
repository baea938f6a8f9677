/*
 * Counts tokens as a part is read, periodically updating the row forecast and reporting progress,
 * which can stop the reading.
 */
#include "formats/PartProgress.h"

#include "formats/SheetRows.h"
#include "formats/SheetXml.h"

bool PartProgress::Tick()
{
    if (++tokens_ % 4096 != 0) return true;
    rows_.Foresee(part_.Done());
    // Reached only at multiples of 4096, of which 65536 is one, so no report is missed.
    if (tokens_ % 65536 == 0 && progress_ && !progress_(part_.Done())) {
        stopped_ = true;
        return false;
    }
    return true;
}

// Text import with classification: any text becomes a sheet whose typed model agrees with
// its cells.
#include "FuzzSupport.h"
#include "SheetChecks.h"

#include "data/DataWindow.h"

namespace {

void Check(const std::uint8_t* data, std::size_t size)
{
    DataWindow window;
    window.ImportData(Fuzz::Text(data, size));
    Fuzz::CheckClassification(window);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return Fuzz::Run(data, size, 8192, Check); }

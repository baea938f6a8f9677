// Save then reopen: a sheet read from any text, saved and read again, has the same
// headings, cells and column kinds.
#include "FuzzSupport.h"
#include "SheetChecks.h"

#include "../common/SavedText.h"
#include "data/DataWindow.h"

namespace {

void Check(const std::uint8_t* data, std::size_t size)
{
    DataWindow opened;
    opened.ImportData(Fuzz::Text(data, size));
    const Fuzz::SheetImage kept = Fuzz::Image(opened, true);
    if (kept.Headings.empty()) return; // only the program's own residuals columns, which a save leaves out
    // The file is written as UTF-8 and read back the way a file is opened.
    const QByteArray saved = SavedText(*opened.Model().Sheet()).toUtf8();
    DataWindow reopened;
    reopened.ImportData(Fuzz::Text(reinterpret_cast<const std::uint8_t*>(saved.constData()),
                                   static_cast<std::size_t>(saved.size())));
    Fuzz::CheckSame(kept, Fuzz::Image(reopened, false), "save and reopen");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return Fuzz::Run(data, size, 8192, Check); }

// SPSS, Stata and SAS files through ReadStat: the first byte picks the format, the rest is
// the file. Whatever the bytes, the reading gives a table of the opening's shape or a
// refusal, and nothing else.
#include "ForeignFuzz.h"

namespace {

void Check(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return;
    const char* extensions[] = {".sav", ".por", ".dta", ".sas7bdat", ".xpt"};
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    ForeignFuzz::ReadAndCheck(bytes, extensions[data[0] % 5]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return Fuzz::Run(data, size, 65536, Check); }

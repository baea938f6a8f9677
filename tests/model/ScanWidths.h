#pragma once
// The byte scans checked at each width they take on this machine: 16 bytes at a time, and 32
// where the processor has AVX2 (a machine without it checks the one).
#include "model/ScanWidth.h"

#include <gtest/gtest.h>

namespace ModelTest {

template <class Check>
void AtEachScanWidth(Check check)
{
    {
        SCOPED_TRACE("16 bytes at a time");
        const ScanWidth::Narrow narrow;
        check();
    }
    if (ScanWidth::Wide()) {
        SCOPED_TRACE("32 bytes at a time");
        check();
    }
}

} // namespace ModelTest

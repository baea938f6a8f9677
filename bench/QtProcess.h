#pragma once
// The start of every benchmark process that makes a QApplication: the heap as the program
// has it, and Qt on the offscreen platform unless another is asked for. Call it first in
// main(), before the application is made.
#include "platform/Heap.h"

#include <QtGlobal>

namespace Bench {

inline void PrepareQtProcess()
{
    Heap::SetUp();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace Bench

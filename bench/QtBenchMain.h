#pragma once
// The main() of a benchmark that needs a QApplication (windows, canvases): the heap as the
// program has it, Qt on the offscreen platform unless another is asked for, then Google
// Benchmark. Include it once,
// at the end of the benchmark's source. Windows shared through Bench::Shared are dropped
// before the application ends.
#include "SharedWindows.h"

#include "platform/Heap.h"
#include "platform/qt/VectorStateGuard.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    Heap::SetUp(argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VectorStateGuard vectorState; // as main() has it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Bench::DropShared();
    return 0;
}

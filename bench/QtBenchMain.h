#pragma once
// The main() of a benchmark that needs a QApplication (windows, canvases): the process
// prepared as every benchmark's is (QtProcess.h), then Google Benchmark. Include it once,
// at the end of the benchmark's source. Windows shared through Bench::Shared are dropped
// before the application ends.
#include "QtProcess.h"
#include "SharedWindows.h"

#include "platform/qt/VectorStateGuard.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    Bench::PrepareQtProcess();
    QApplication app(argc, argv);
    VectorStateGuard vectorState; // as main() has it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Bench::DropShared();
    return 0;
}

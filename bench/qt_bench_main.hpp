#pragma once
// The entry of a benchmark that paints with Qt: an application on the
// offscreen platform around Google Benchmark's run.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#define ORVO_QT_BENCHMARK_MAIN()                          \
    int main(int argc, char** argv)                       \
    {                                                     \
        qputenv("QT_QPA_PLATFORM", "offscreen");          \
        QGuiApplication app(argc, argv);                  \
        benchmark::Initialize(&argc, argv);               \
        benchmark::RunSpecifiedBenchmarks();              \
        benchmark::Shutdown();                            \
        return 0;                                         \
    }

// The JVM of a benchmark: the library loaded by Java and the activity
// registered, as an app starts. Log lines go nowhere unless a benchmark has
// them written.
#ifndef QRV_BENCH_BENCHJVM_H
#define QRV_BENCH_BENCHJVM_H

#include <benchmark/benchmark.h>
#include <jni.h>

#include <chrono>
#include <cstddef>

namespace qrvbench {

// Null when the JVM or the library could not be started.
JNIEnv* StartJvm();

// Runs run with the library's log level at priority and every line it hands
// over written to /dev/null, one write per line, as a device's log takes it;
// then back to the default level, the lines going nowhere.
void RunWithLinesWritten(int priority, void (*run)());
constexpr int kInfoPriority = 4;  // the Android log's INFO, the library's default level
constexpr int kWarnPriority = 5;

// Each side of a comparison, run in turn inside one benchmark.
struct Side {
    const char* name;
    void (*run)();
};

// Alternates blocks of calls of every side on each iteration, then reports
// each side's time per call ("<name>_ns") and the first side's cost relative
// to each other one ("<first>/<other>"). Compare medians over repetitions.
template <std::size_t N>
void RunPaired(benchmark::State& state, const Side (&sides)[N], int block = 8)
{
    using Clock = std::chrono::steady_clock;
    double total[N] = {};
    for (auto _ : state) {
        for (std::size_t s = 0; s < N; ++s) {
            const Clock::time_point start = Clock::now();
            for (int i = 0; i < block; ++i) sides[s].run();
            total[s] += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        }
    }
    const double calls = static_cast<double>(state.iterations()) * block;
    for (std::size_t s = 0; s < N; ++s) {
        state.counters[std::string(sides[s].name) + "_ns"] = total[s] / calls;
        if (s > 0)
            state.counters[std::string(sides[0].name) + "/" + sides[s].name] = total[0] / total[s];
    }
}

}  // namespace qrvbench

#endif

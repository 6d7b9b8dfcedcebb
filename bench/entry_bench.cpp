// What the game thread pays for taking callbacks from other threads on
// every call: an empty RunPendingCallbacks (the game's once-a-frame pump)
// paired with an empty exported call, and a cheap getter paired with the
// same read, reached the same way, without the library-call guard. No JVM:
// neither touches Java.
#include <benchmark/benchmark.h>

#include "BenchJvm.h"
#include "bench/unguarded_getter.h"
#include "qrvproxysdk/QRVProxyConstants.h"
#include "qrvproxysdk/QRVProxyGameProxyBridge.h"
#include "qrvproxysdk/QRVProxyUtil.h"

using namespace QRVProxy;

namespace {

void StartProxy()
{
    static QRVProxyGameProxyBridge bridge;
    QRVProxyUtil::InitProxy("127.0.0.1", "", "game", "", "api", "d", "m", "x", "1", "c", "", &bridge, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, kDeviceOrientationFirst);
    QRVProxyUtil::SetRoleName("Hero");
}

void PumpWithNothingQueued()
{
    QRVProxyUtil::RunPendingCallbacks();
}

// Exported and empty: the cost of reaching the library at all.
void EmptyExportedCall()
{
    QRVProxyUtil::ShowWaitingView();
}

bool g_sink = false;

void GuardedGetter()
{
    g_sink ^= QRVProxyUtil::GetIsInReviewState();
}

void UnguardedGetter()
{
    g_sink ^= UnguardedIsInReviewState();
}

void BM_EmptyPumpAgainstAnEmptyExportedCall(benchmark::State& state)
{
    static const qrvbench::Side sides[] = {{"pump", PumpWithNothingQueued}, {"empty", EmptyExportedCall}};
    qrvbench::RunPaired(state, sides, 64);
}
BENCHMARK(BM_EmptyPumpAgainstAnEmptyExportedCall)->Repetitions(20)->ReportAggregatesOnly(true);

void BM_GetterAgainstItsReadWithoutTheGuard(benchmark::State& state)
{
    static const qrvbench::Side sides[] = {{"getter", GuardedGetter}, {"unguarded", UnguardedGetter}};
    qrvbench::RunPaired(state, sides, 64);
}
BENCHMARK(BM_GetterAgainstItsReadWithoutTheGuard)->Repetitions(20)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    StartProxy();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::DoNotOptimize(g_sink);
    return 0;
}

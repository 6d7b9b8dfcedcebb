// Plugin initialisation as a game drives it, for 10, 50 and 100 plugins:
// one InitPlugins call per listed plugin, then the call that finds them all
// initialised. Each side creates and initialises the same 100 plugins (ten
// lists of 10, two of 50, one of 100), so the sides differ only in the list
// length; a linear sequence costs the same per plugin on every side. The
// mediators are no-op fixtures; log lines go nowhere, except in the last two
// benchmarks, which write them at the default level and at WARN.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "BenchJvm.h"
#include "qrvproxysdk/QRVProxyGameProxyBridge.h"
#include "qrvproxysdk/QRVProxyUtil.h"

using namespace QRVProxy;

namespace {

// Factory ids whose plugins need nothing but their mediators.
// clang-format off
const char* const kIds[] = {
    "PT_UM", "andgame_offline_android", "android_jpush", "android_qrvshare", "android_sharesdk",
    "android_weixin", "android_xgpush", "appstore", "efun_android", "efun_androida",
    "efun_ios", "egame_offline_android", "ios_adtracking", "ios_sharesdk", "ios_sina",
    "ios_tencent", "ios_weixin", "ios_xgpush", "mm_offline_android", "tw_android_58play",
    "txwy_android", "txwy_ios", "wostore_offline_android", "zol_android_360", "zol_android_37",
    "zol_android_37wan", "zol_android_4399", "zol_android_49you", "zol_android_91", "zol_android_91bd",
    "zol_android_91wan", "zol_android_anfeng", "zol_android_anzhi", "zol_android_appchina", "zol_android_baidu",
    "zol_android_baiduad", "zol_android_baiduyd", "zol_android_baiduyda", "zol_android_ccplay", "zol_android_changba",
    "zol_android_ck", "zol_android_coolpad2", "zol_android_downjoy", "zol_android_duokoo", "zol_android_egame",
    "zol_android_egame2", "zol_android_haima", "zol_android_huawei", "zol_android_itools", "zol_android_jifeng",
    "zol_android_jinli", "zol_android_jodoplay", "zol_android_joloplay", "zol_android_kd", "zol_android_kpzs",
    "zol_android_ky", "zol_android_lehihi", "zol_android_lenovo", "zol_android_lenovo2", "zol_android_meizu",
    "zol_android_mgwyx", "zol_android_mmarket", "zol_android_oppo", "zol_android_papa", "zol_android_pps",
    "zol_android_pptv", "zol_android_pyw", "zol_android_sguo", "zol_android_sina", "zol_android_sohu",
    "zol_android_sy37", "zol_android_tx", "zol_android_uc", "zol_android_vivo", "zol_android_wandoujia",
    "zol_android_weibo", "zol_android_wostore", "zol_android_wostore2", "zol_android_xiaomi", "zol_android_xmwan",
    "zol_android_xxzhushou", "zol_android_xy", "zol_android_youku", "zol_android_zhuoyou", "zol_android_zhuoyou2",
    "zol_ios_91", "zol_ios_9377", "zol_ios_baiduyd", "zol_ios_changba", "zol_ios_downjoy",
    "zol_ios_haima", "zol_ios_haima2", "zol_ios_haima3", "zol_ios_i4", "zol_ios_iiapple",
    "zol_ios_itools", "zol_ios_ky", "zol_ios_ky2", "zol_ios_le8", "zol_ios_lehihi"
};
// clang-format on
constexpr std::size_t kIdCount = sizeof(kIds) / sizeof(kIds[0]);

QRVProxyGameProxyBridge g_bridge;

// The ids at start, start + step, ... as a plugin list.
std::vector<std::string> Every(std::size_t step, std::size_t start)
{
    std::vector<std::string> ids;
    for (std::size_t i = start; i < kIdCount; i += step) ids.push_back(kIds[i]);
    return ids;
}

void InitSequence(const std::vector<std::string>& ids)
{
    std::string list;
    for (const std::string& id : ids) list += (list.empty() ? "" : ",") + id;
    QRVProxyUtil::InitProxy("127.0.0.1", "http://127.0.0.1", "game", "", "api", "d", "m", "x", "1", "c", list,
                            &g_bridge, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, kDeviceOrientationFirst);
    QRVProxyParams params;
    for (const std::string& id : ids) {
        params.AddParam("PluginName", id);
        QRVProxyUtil::InitPlugins(params);
    }
    QRVProxyUtil::InitPlugins(params);
    QRVProxyUtil::DestroyProxy();
}

// Every side initialises all ids once, in lists of kIdCount / step.
template <std::size_t step>
void InitAllInListsOf()
{
    static const std::vector<std::vector<std::string>> lists = [] {
        std::vector<std::vector<std::string>> all;
        for (std::size_t start = 0; start < step; ++start) all.push_back(Every(step, start));
        return all;
    }();
    for (const auto& ids : lists) InitSequence(ids);
}

void BM_InitPluginsPerPlugin(benchmark::State& state)
{
    static const qrvbench::Side sides[] = {
        {"n100", InitAllInListsOf<1>}, {"n50", InitAllInListsOf<2>}, {"n10", InitAllInListsOf<10>}};
    qrvbench::RunPaired(state, sides, 1);
    state.counters["plugins"] = kIdCount;
}
// Every plugin pins one Java object for good, so the iterations are bounded.
BENCHMARK(BM_InitPluginsPerPlugin)->Iterations(20)->Repetitions(10)->ReportAggregatesOnly(true);

// 100 plugins initialised with the log lines really written, at the default
// level and at WARN, against the same work with the lines going nowhere.
template <int priority>
void InitAllWritten()
{
    qrvbench::RunWithLinesWritten(priority, InitAllInListsOf<1>);
}

template <int priority>
void BM_InitWrittenAgainstNoWrites(benchmark::State& state)
{
    static const qrvbench::Side sides[] = {
        {priority == qrvbench::kInfoPriority ? "info" : "warn", InitAllWritten<priority>},
        {"nowhere", InitAllInListsOf<1>}};
    qrvbench::RunPaired(state, sides, 1);
}
BENCHMARK_TEMPLATE(BM_InitWrittenAgainstNoWrites, qrvbench::kInfoPriority)
    ->Iterations(20)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_InitWrittenAgainstNoWrites, qrvbench::kWarnPriority)
    ->Iterations(20)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    if (qrvbench::StartJvm() == nullptr)
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

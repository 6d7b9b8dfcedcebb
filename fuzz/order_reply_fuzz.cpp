// Game-server replies to order requests, for every channel's reply handling.
// Nothing a server sends may crash the library or escape it as an exception.
#include <cstddef>
#include <cstdint>
#include <string>

#include "channels/QRVProxyChannelSpecials.h"
#include "core/QRVProxyUtil.h"
#include "plugin/CQRVProxyPluginManager.h"

using namespace QRVProxy;

namespace {

std::string g_reply;

bool Reply(const std::string&, const std::string&, std::string& reply)
{
    reply = g_reply;
    return true;
}

const char* const kChannelKeys[] = {
    "", "zol_android_360", "zol_android_jinli", "zol_android_joloplay", "zol_android_xmwan", "zol_android_egame2",
    "zol_android_coolpad2", "zol_android_vivo", "zol_android_meizu", "zol_ios_haima3", "zol_android_tx",
};

// Payment and account plugins of the channels whose replies fill plugin fields.
void Start()
{
    QRVProxyUtil::InitProxy("srv", "", "app", "", "svc", "d", "m", "x", "1", "c", "", nullptr, Reply, nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, kDeviceOrientationFirst);
    CQRVProxyPluginManager* manager = CQRVProxyPluginManager::Instance();
    manager->SetPluginType(new CQRVProxyPluginMeiZu(), "zol_android_meizu");
    manager->SetPluginType(new CQRVProxyPluginXMWan(), "zol_android_xmwan");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = (Start(), true);
    (void)started;
    if (size == 0)
        return 0;
    const char* key = kChannelKeys[data[0] % (sizeof(kChannelKeys) / sizeof(kChannelKeys[0]))];
    g_reply.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    QRVProxyUtil::QueryProductOrder(6.5f, 65.0f, "gem", 2, "Gems", key);
    QRVProxyUtil::QueryProductAppSotreOrder(1, "KR");
    return 0;
}

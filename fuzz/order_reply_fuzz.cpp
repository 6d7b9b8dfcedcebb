// Game-server replies to order requests, for every channel's reply handling.
// Nothing a server sends may crash the library or escape it as an exception.
#include <cstddef>
#include <cstdint>
#include <string>

#include "channels/QRVProxyChannelSpecials.h"
#include "plugin/CQRVProxyPluginManager.h"
#include "qrvproxysdk/QRVProxyUtil.h"
#include "server/QRVProxyOrderRows.h"

using namespace QRVProxy;

namespace {

std::string g_reply;

bool Reply(const std::string&, const std::string&, std::string& reply)
{
    reply = g_reply;
    return true;
}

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
    std::size_t count = 0;
    const OrderRow* rows = OrderRows(count);
    const OrderRow& row = rows[data[0] % count];
    g_reply.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    // A key that orders nothing of itself still has its reply read when passed on.
    if (row.ext != nullptr)
        QRVProxyUtil::QueryProductOrder(6.5f, 65.0f, "gem", 2, "Gems", row.key);
    else
        QRVProxyUtil::QueryProductToolsOrder(6.5f, 65.0f, "gem", 2, "Gems", "", row.key);
    QRVProxyUtil::QueryProductAppSotreOrder(1, "KR");
    return 0;
}

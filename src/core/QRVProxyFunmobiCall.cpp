// The facade's direct line to the Funmobi plugin, which the game addresses
// with commands of its own.
#include "core/QRVProxyCore.h"
#include "core/QRVProxyGameThread.h"
#include "platforms/CQRVProxyPluginFunmobi.h"
#include "plugin/CQRVProxyPluginManager.h"
#include "plugin/QRVProxyDowncast.h"
#include "qrvproxysdk/QRVProxyConstants.h"
#include "qrvproxysdk/QRVProxyUtil.h"

namespace QRVProxy {

void QRVProxyUtil::CallFunmobiPlugin(QRVProxyParams* params, const std::string& command)
{
    return Guarded([&] {
        if (params == nullptr)
            return;
        CQRVProxyPluginManager* manager = CQRVProxyPluginManager::Instance();
        CQRVProxyPlugin* plugin = nullptr;
        for (const std::string* id : {&kChannelTwAndroidFunmobi, &kChannelTwGoogleplayFunmobi,
                                      &kChannelTwGoogleplayFunmobiA, &kChannelTwFunmobiPromotion}) {
            plugin = manager->GetPlugin(*id);
            if (plugin != nullptr)
                break;
        }
        auto* funmobi = As<CQRVProxyPluginFunmobi>(plugin);
        if (funmobi == nullptr)
            return;
        QRVProxyCore* core = Core();
        // The password the map may carry is never logged.
        core->Log("funmobi_account: ", params->GetParam("funmobi_account"));
        core->Log("funmobi_serverID: ", params->GetParam("funmobi_serverID"));
        funmobi->Info(*params, command);
    });
}

}  // namespace QRVProxy

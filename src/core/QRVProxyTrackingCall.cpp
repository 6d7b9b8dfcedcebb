// The facade's direct line to the ad-tracking plugin.
#include "core/QRVProxyGameThread.h"
#include "platforms/CQRVProxyPluginAdTracking.h"
#include "plugin/CQRVProxyPluginManager.h"
#include "plugin/QRVProxyDowncast.h"
#include "qrvproxysdk/QRVProxyConstants.h"
#include "qrvproxysdk/QRVProxyUtil.h"

namespace QRVProxy {

void QRVProxyUtil::CallTDTrackingPlugin(QRVProxyParams* params, const std::string& event)
{
    return Guarded([&] {
        if (params == nullptr)
            return;
        auto* tracking =
            As<CQRVProxyPluginAdTracking>(CQRVProxyPluginManager::Instance()->GetPlugin(kChannelIosAdtracking));
        if (tracking != nullptr)
            tracking->AdTrackingOperate(*params, event);
    });
}

}  // namespace QRVProxy

// The facade's direct line to the ad-tracking plugin.
#include "core/QRVProxyConstants.h"
#include "core/QRVProxyGameThread.h"
#include "core/QRVProxyUtil.h"
#include "platforms/CQRVProxyPluginAdTracking.h"
#include "plugin/CQRVProxyPluginManager.h"

namespace QRVProxy {

void QRVProxyUtil::CallTDTrackingPlugin(QRVProxyParams* params, const std::string& event)
{
    LibraryCall call;
    if (params == nullptr)
        return;
    auto* tracking = dynamic_cast<CQRVProxyPluginAdTracking*>(
        CQRVProxyPluginManager::Instance()->GetPlugin(kChannelIosAdtracking));
    if (tracking != nullptr)
        tracking->AdTrackingOperate(*params, event);
}

}  // namespace QRVProxy

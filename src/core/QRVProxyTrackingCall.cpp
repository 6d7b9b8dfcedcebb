// The facade's direct line to the ad-tracking plugin.
#include "core/QRVProxyUtil.h"

namespace QRVProxy {

void QRVProxyUtil::CallTDTrackingPlugin(QRVProxyParams* params, const std::string& /*event*/)
{
    if (params == nullptr)
        return;
    // The ad-tracking plugin registers under "ios_adtracking"; builds without it have nothing to call.
}

}  // namespace QRVProxy

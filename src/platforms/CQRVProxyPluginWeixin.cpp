#include "platforms/CQRVProxyPluginWeixin.h"

namespace QRVProxy {

void CQRVProxyPluginWeixin::Init(const QRVProxyParams& params)
{
    CQRVProxyPlugin::Init(params);
    ReadShareKeys(params);
    // Takes no arguments, so the delegate does not receive the keys just read.
    InitDelegate();
}

}  // namespace QRVProxy

// The library's release, as the build names it.
#include "qrvproxysdk/QRVProxyUtil.h"

namespace QRVProxy {

std::string QRVProxyUtil::GetSdkVersion()
{
    return QRVPROXY_VERSION;
}

}  // namespace QRVProxy

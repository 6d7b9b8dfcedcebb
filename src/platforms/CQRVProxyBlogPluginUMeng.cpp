#include "platforms/CQRVProxyBlogPluginUMeng.h"

namespace QRVProxy {

void CQRVProxyBlogPluginUMeng::Init(const QRVProxyParams& params)
{
    CQRVProxyPlugin::Init(params);
    InitDelegate(params);
}

}  // namespace QRVProxy

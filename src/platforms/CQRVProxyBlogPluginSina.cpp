/*
 * Runs the base Init, then reads the share keys from the same parameters.
 */
#include "platforms/CQRVProxyBlogPluginSina.h"

namespace QRVProxy {

void CQRVProxyBlogPluginSina::Init(const QRVProxyParams& params)
{
    CQRVProxyPlugin::Init(params);
    ReadShareKeys(params);
}

}  // namespace QRVProxy

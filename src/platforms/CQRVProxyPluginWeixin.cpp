/*
 * Sets up WeChat sharing from the plugin's parameters and passes shares to the delegate.
 */
#include "platforms/CQRVProxyPluginWeixin.h"

namespace QRVProxy {

void CQRVProxyPluginWeixin::Init(const QRVProxyParams& params)
{
    CQRVProxyPlugin::Init(params);
    ReadShareKeys(params);
    // Takes no arguments, so the delegate does not receive the keys just read.
    InitDelegate();
}

void CQRVProxyPluginWeixin::Share(const std::string& content, const std::string& imagePath, const std::string& url,
                                  const QRVProxyParams&)
{
    // The share's extra parameters are dropped here.
    ShareThroughDelegate(content, imagePath, url);
}

}  // namespace QRVProxy

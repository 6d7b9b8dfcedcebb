/*
 * Gives the delegate the whole parameter map at Init, but only the content, image path and link on
 * a share.
 */
#include "platforms/CQRVProxyBlogPluginUMeng.h"

namespace QRVProxy {

void CQRVProxyBlogPluginUMeng::Init(const QRVProxyParams& params)
{
    CQRVProxyPlugin::Init(params);
    InitDelegate(params);
}

void CQRVProxyBlogPluginUMeng::Share(const std::string& content, const std::string& imagePath, const std::string& url,
                                     const QRVProxyParams&)
{
    ShareThroughDelegate(content, imagePath, url);
}

}  // namespace QRVProxy

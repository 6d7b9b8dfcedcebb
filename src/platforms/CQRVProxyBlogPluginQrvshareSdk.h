// The maker's own share mediator: it registers the QQ and WeChat apps and
// shares a title and summary with an image and a link.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYBLOGPLUGINQRVSHARESDK_H
#define QRVPROXY_PLATFORMS_CQRVPROXYBLOGPLUGINQRVSHARESDK_H

#include <string>

#include "platforms/CQRVProxySharePlugin.h"

namespace QRVProxy {

class IQRVQrvshareSdkPlatformDelegate {
public:
    virtual ~IQRVQrvshareSdkPlatformDelegate() = default;
    virtual void Init() {}
    virtual void Share(const std::string&, const std::string&, const std::string&, const std::string&,
                       const std::string&)
    {
    }
};

class CQRVProxyBlogPluginQrvshareSdk;
IQRVQrvshareSdkPlatformDelegate* __createShareSdkBlogPlugin(CQRVProxyBlogPluginQrvshareSdk* plugin);

class CQRVProxyBlogPluginQrvshareSdk
    : public CQRVProxyShareDelegatePlugin<CQRVProxyBlogPluginQrvshareSdk, IQRVQrvshareSdkPlatformDelegate,
                                          __createShareSdkBlogPlugin, kChannelIosTencent> {
public:
    JavaContract JavaCalls() const override;
    void Init(const QRVProxyParams& params) override;
    // The image and link come from the map; the arguments are not used.
    void Share(const std::string& content, const std::string& imagePath, const std::string& url,
               const QRVProxyParams& params) override;

    std::string m_strQQAppId;
    std::string m_strWechatAppId;
};

}  // namespace QRVProxy

#endif

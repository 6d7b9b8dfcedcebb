// The maker's own share mediator: it registers the QQ and WeChat apps and
// shares a title and summary with an image and a link.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYBLOGPLUGINQRVSHARESDK_H
#define QRVPROXY_PLATFORMS_CQRVPROXYBLOGPLUGINQRVSHARESDK_H

#include <string>

#include "plugin/CQRVProxyPlugin.h"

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

class CQRVProxyBlogPluginQrvshareSdk : public CQRVProxyPlugin, public IQRVProxyBlogPluginProtocol {
public:
    ~CQRVProxyBlogPluginQrvshareSdk() override;
    void Init(const QRVProxyParams& params) override;
    void SetPlatformDelegate() override;
    bool IsSelfUpdate() override;

    // The image and link come from the map; the arguments are not used.
    void Share(const std::string& content, const std::string& imagePath, const std::string& url,
               const QRVProxyParams& params) override;
    void OnShareResult(const std::string& name) override;

    IQRVQrvshareSdkPlatformDelegate* m_pDelegate = nullptr;  // owned
    std::string m_strQQAppId;
    std::string m_strWechatAppId;
};

IQRVQrvshareSdkPlatformDelegate* __createShareSdkBlogPlugin(CQRVProxyBlogPluginQrvshareSdk* plugin);

}  // namespace QRVProxy

#endif

// The ShareSDK kit plugin: one kit for several networks, configured with
// each network's id, key and secret and the order of the networks in the
// kit's share panel.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYBLOGPLUGINSHARESDK_H
#define QRVPROXY_PLATFORMS_CQRVPROXYBLOGPLUGINSHARESDK_H

#include <string>

#include "platforms/CQRVProxySharePlugin.h"

namespace QRVProxy {

class IQRVShareSdkPlatformDelegate {
public:
    virtual ~IQRVShareSdkPlatformDelegate() = default;
    virtual void Init() {}
    virtual void Share(const std::string&, const std::string&, const std::string&, const std::string&) {}
};

class CQRVProxyBlogPluginShareSdk;
IQRVShareSdkPlatformDelegate* __createShareSdkBlogPlugin(CQRVProxyBlogPluginShareSdk* plugin);

class CQRVProxyBlogPluginShareSdk
    : public CQRVProxyShareDelegatePlugin<CQRVProxyBlogPluginShareSdk, IQRVShareSdkPlatformDelegate,
                                          __createShareSdkBlogPlugin, kChannelIosTencent> {
public:
    JavaContract JavaCalls() const override;
    void Init(const QRVProxyParams& params) override;
    void Share(const std::string& content, const std::string& imagePath, const std::string& url,
               const QRVProxyParams& params) override;

    // The kit's configuration, in the order its Java initialisation takes it.
    std::string m_strAppKey;
    std::string m_strQQId;
    std::string m_strQQKey;
    std::string m_strWechatId;
    std::string m_strWechatSecret;
    std::string m_strSinaweboKey;
    std::string m_strSinaweboSecret;
    std::string m_strTencentweboKey;
    std::string m_strTencentweboSecret;
    std::string m_strRedirectUrl;
    // Panel positions; -1 when the game gives none.
    int m_nQQSort = -1;
    int m_nQQZoneSort = -1;
    int m_nWechatSort = -1;
    int m_nWechatMomentsSort = -1;
    int m_nShortmsgSort = -1;
    int m_nSinaweboSort = -1;
    int m_nTencentweboSort = -1;
};

}  // namespace QRVProxy

#endif

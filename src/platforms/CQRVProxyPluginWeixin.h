// The WeChat share plugin. Its key and secret come from the plugin's keys
// and may be replaced by a share event; the Java side keeps its own.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYPLUGINWEIXIN_H
#define QRVPROXY_PLATFORMS_CQRVPROXYPLUGINWEIXIN_H

#include <string>

#include "plugin/CQRVProxyPlugin.h"

namespace QRVProxy {

class IQRVWeixinPlatformDelegate {
public:
    virtual ~IQRVWeixinPlatformDelegate() = default;
    virtual void Init() {}
    virtual void Share(const std::string&, const std::string&, const std::string&) {}
};

class CQRVProxyPluginWeixin : public CQRVProxyPlugin, public IQRVProxyBlogPluginProtocol {
public:
    ~CQRVProxyPluginWeixin() override;
    void Init(const QRVProxyParams& params) override;
    void SetPlatformDelegate() override;
    bool IsSelfUpdate() override;

    void Share(const std::string& content, const std::string& imagePath, const std::string& url,
               const QRVProxyParams& params) override;
    void OnShareResult(const std::string& name) override;

    IQRVWeixinPlatformDelegate* m_pDelegate = nullptr;  // owned
    std::string m_strShareKey;
    std::string m_strShareSecret;
};

IQRVWeixinPlatformDelegate* __createWeixinPlugin(CQRVProxyPluginWeixin* plugin);

}  // namespace QRVProxy

#endif

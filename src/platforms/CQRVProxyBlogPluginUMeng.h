// The UMeng social share plugin: the SDK opens its own share panel with the
// game's text.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYBLOGPLUGINUMENG_H
#define QRVPROXY_PLATFORMS_CQRVPROXYBLOGPLUGINUMENG_H

#include <string>

#include "plugin/CQRVProxyPlugin.h"

namespace QRVProxy {

class IQRVUMengBlogPlatformDelegate {
public:
    virtual ~IQRVUMengBlogPlatformDelegate() = default;
    virtual void Init(const QRVProxyParams&) {}
    virtual void Share(const std::string&, const std::string&, const std::string&) {}
};

class CQRVProxyBlogPluginUMeng : public CQRVProxyPlugin, public IQRVProxyBlogPluginProtocol {
public:
    ~CQRVProxyBlogPluginUMeng() override;
    void Init(const QRVProxyParams& params) override;
    void SetPlatformDelegate() override;
    bool IsSelfUpdate() override;

    void Share(const std::string& content, const std::string& imagePath, const std::string& url,
               const QRVProxyParams& params) override;
    void OnShareResult(const std::string& name) override;

    IQRVUMengBlogPlatformDelegate* m_pDelegate = nullptr;  // owned
};

IQRVUMengBlogPlatformDelegate* __createBlogPlugin(CQRVProxyBlogPluginUMeng* plugin);

}  // namespace QRVProxy

#endif

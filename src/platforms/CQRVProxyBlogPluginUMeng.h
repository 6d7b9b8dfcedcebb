// The UMeng social share plugin: the SDK opens its own share panel with the
// game's text.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYBLOGPLUGINUMENG_H
#define QRVPROXY_PLATFORMS_CQRVPROXYBLOGPLUGINUMENG_H

#include <string>

#include "platforms/CQRVProxySharePlugin.h"

namespace QRVProxy {

// The empty bodies make each operation optional, so a delegate overrides only what it supports.
class IQRVUMengBlogPlatformDelegate {
public:
    virtual ~IQRVUMengBlogPlatformDelegate() = default;
    virtual void Init(const QRVProxyParams&) {}
    virtual void Share(const std::string&, const std::string&, const std::string&) {}
};

class CQRVProxyBlogPluginUMeng;
// Has to be declared before the plugin class, because the creator itself is a template argument of
// its base.
IQRVUMengBlogPlatformDelegate* __createBlogPlugin(CQRVProxyBlogPluginUMeng* plugin);

class CQRVProxyBlogPluginUMeng
    : public CQRVProxyDirectShareDelegatePlugin<CQRVProxyBlogPluginUMeng, IQRVUMengBlogPlatformDelegate,
                                                __createBlogPlugin, kChannelPTUM> {
public:
    JavaContract JavaCalls() const override;
    void Init(const QRVProxyParams& params) override;
};

}  // namespace QRVProxy

#endif

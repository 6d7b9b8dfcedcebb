// The WeChat share plugin. Its key and secret come from the plugin's keys
// and may be replaced by a share event; the Java side keeps its own.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYPLUGINWEIXIN_H
#define QRVPROXY_PLATFORMS_CQRVPROXYPLUGINWEIXIN_H

#include <string>

#include "platforms/CQRVProxySharePlugin.h"

namespace QRVProxy {

class IQRVWeixinPlatformDelegate {
public:
    virtual ~IQRVWeixinPlatformDelegate() = default;
    virtual void Init() {}
    virtual void Share(const std::string&, const std::string&, const std::string&) {}
};

class CQRVProxyPluginWeixin;
IQRVWeixinPlatformDelegate* __createWeixinPlugin(CQRVProxyPluginWeixin* plugin);

// Its share result is always the Facebook value, whatever the share reported.
class CQRVProxyPluginWeixin
    : public CQRVProxyDirectShareDelegatePlugin<CQRVProxyPluginWeixin, IQRVWeixinPlatformDelegate, __createWeixinPlugin,
                                                kChannelTwIosFunmobiFacebook>,
      public CQRVProxyShareKeys {
public:
    JavaContract JavaCalls() const override;
    void Init(const QRVProxyParams& params) override;
};

}  // namespace QRVProxy

#endif

// The JPush push plugin: initialises the push SDK and passes the game's
// configuration text to it. The bridge reaches it by name.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYPLUGINJPUSH_H
#define QRVPROXY_PLATFORMS_CQRVPROXYPLUGINJPUSH_H

#include <string>

#include "plugin/CQRVProxyPlugin.h"

namespace QRVProxy {

class IQRVProxyJPushPlatformDelegate {
public:
    virtual ~IQRVProxyJPushPlatformDelegate() = default;
    virtual void Init(const QRVProxyParams&) {}
    virtual void SetConfig(const std::string&) {}
};

class CQRVProxyPluginJPush : public CQRVProxyPlugin {
public:
    JavaContract JavaCalls() const override;
    ~CQRVProxyPluginJPush() override;
    void Init(const QRVProxyParams& params) override;
    void SetPlatformDelegate() override;
    bool IsSelfUpdate() override;

    virtual void SetConfig(const std::string& config);

    IQRVProxyJPushPlatformDelegate* m_pDelegate = nullptr;  // owned
};

IQRVProxyJPushPlatformDelegate* __createJPushPlugin(CQRVProxyPluginJPush* plugin);

}  // namespace QRVProxy

#endif

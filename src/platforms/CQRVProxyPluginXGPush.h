// The XG push plugin: registers the player with XG after the game login and
// the device token XG assigns with the game's own push service.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYPLUGINXGPUSH_H
#define QRVPROXY_PLATFORMS_CQRVPROXYPLUGINXGPUSH_H

#include <string>

#include "plugin/CQRVProxyPlugin.h"

namespace QRVProxy {

class IQRVProxyXGPushPlatformDelegate {
public:
    virtual ~IQRVProxyXGPushPlatformDelegate() = default;
    virtual void Init(const QRVProxyParams&) {}
    virtual void RegisterXGPush() {}
};

class CQRVProxyPluginXGPush : public CQRVProxyPlugin {
public:
    JavaContract JavaCalls() const override;
    ~CQRVProxyPluginXGPush() override;
    void Init(const QRVProxyParams& params) override;
    void SetPlatformDelegate() override;
    bool IsSelfUpdate() override;

    virtual void RegisterXGPush();
    // Sends a token the store does not hold yet to the push service.
    void OnXGRegisterFinish(const std::string& token);

    IQRVProxyXGPushPlatformDelegate* m_pDelegate = nullptr;  // owned
    std::string m_strDeviceToken;
};

IQRVProxyXGPushPlatformDelegate* __createXGPushPlugin(CQRVProxyPluginXGPush* plugin);

}  // namespace QRVProxy

#endif

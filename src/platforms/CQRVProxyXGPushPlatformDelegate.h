// Forwards the XG push plugin's registration to its Java mediator.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYXGPUSHPLATFORMDELEGATE_H
#define QRVPROXY_PLATFORMS_CQRVPROXYXGPUSHPLATFORMDELEGATE_H

#include "platforms/CQRVProxyPluginXGPush.h"

namespace QRVProxy {

class CQRVProxyXGPushPlatformDelegate : public IQRVProxyXGPushPlatformDelegate {
public:
    void SetPlugin(CQRVProxyPluginXGPush* plugin);
    void Init(const QRVProxyParams& params) override;
    void RegisterXGPush() override;

    CQRVProxyPluginXGPush* m_pPlugin = nullptr;  // not owned
};

}  // namespace QRVProxy

#endif

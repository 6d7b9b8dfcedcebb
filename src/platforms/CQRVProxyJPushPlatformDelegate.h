// Forwards the JPush plugin's operations to its Java mediator.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYJPUSHPLATFORMDELEGATE_H
#define QRVPROXY_PLATFORMS_CQRVPROXYJPUSHPLATFORMDELEGATE_H

#include <string>

#include "platforms/CQRVProxyPluginJPush.h"

namespace QRVProxy {

class CQRVProxyJPushPlatformDelegate : public IQRVProxyJPushPlatformDelegate {
public:
    void SetPlugin(CQRVProxyPluginJPush* plugin);
    void Init(const QRVProxyParams& params) override;
    void SetConfig(const std::string& config) override;

    CQRVProxyPluginJPush* m_pPlugin = nullptr;  // not owned
};

}  // namespace QRVProxy

#endif

// Forwards the JPush plugin's operations to its Java mediator.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYJPUSHPLATFORMDELEGATE_H
#define QRVPROXY_PLATFORMS_CQRVPROXYJPUSHPLATFORMDELEGATE_H

#include <string>

#include "platforms/CQRVProxyPluginJPush.h"
#include "plugin/QRVProxyDelegate.h"

namespace QRVProxy {

// Joins the operations interface with the link that supplies m_pPlugin. Both operations test that
// pointer first and, when it is null, write their log line but make no Java call.
class CQRVProxyJPushPlatformDelegate : public IQRVProxyJPushPlatformDelegate,
                                       public CQRVProxyDelegateLink<CQRVProxyPluginJPush> {
public:
    void Init(const QRVProxyParams& params) override;
    void SetConfig(const std::string& config) override;
};

}  // namespace QRVProxy

#endif

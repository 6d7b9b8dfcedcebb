// Forwards the XG push plugin's registration to its Java mediator.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYXGPUSHPLATFORMDELEGATE_H
#define QRVPROXY_PLATFORMS_CQRVPROXYXGPUSHPLATFORMDELEGATE_H

#include "platforms/CQRVProxyPluginXGPush.h"
#include "plugin/QRVProxyDelegate.h"

namespace QRVProxy {

class CQRVProxyXGPushPlatformDelegate : public IQRVProxyXGPushPlatformDelegate,
                                        public CQRVProxyDelegateLink<CQRVProxyPluginXGPush> {
public:
    void Init(const QRVProxyParams& params) override;
    void RegisterXGPush() override;
};

}  // namespace QRVProxy

#endif

// The maker's own account and payment platform.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYPLUGINHV_H
#define QRVPROXY_PLATFORMS_CQRVPROXYPLUGINHV_H

#include "platforms/CQRVProxyHVPlatformDelegate.h"
#include "platforms/CQRVProxyHVPluginBase.h"

namespace QRVProxy {

class CQRVProxyPluginHV : public CQRVProxyHVPluginBase<IQRVProxyHVPlatformDelegate> {
public:
    JavaContract JavaCalls() const override;
    // Creates the delegate once; a second call keeps it.
    void SetPlatformDelegate() override;
};

}  // namespace QRVProxy

#endif

// The ad-tracking plugin. Tracking events end here unless a platform
// provides an ad-tracking delegate; this platform provides none.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYPLUGINADTRACKING_H
#define QRVPROXY_PLATFORMS_CQRVPROXYPLUGINADTRACKING_H

#include <string>

#include "plugin/CQRVProxyPlugin.h"

namespace QRVProxy {

// What a platform's ad-tracking SDK offers.
class IQRVProxyAdTrackingPlatformDelegate {
public:
    virtual ~IQRVProxyAdTrackingPlatformDelegate() = default;
    virtual void Init(const QRVProxyParams& params) = 0;
    virtual void AdTrackingOperate(const QRVProxyParams& params, const std::string& event) = 0;
};

class CQRVProxyPluginAdTracking : public CQRVProxyPlugin {
public:
    ~CQRVProxyPluginAdTracking() override;
    void Init(const QRVProxyParams& params) override;
    void SetPlatformDelegate() override;
    bool IsSelfUpdate() override;

    virtual void AdTrackingOperate(const QRVProxyParams& params, const std::string& event);

    IQRVProxyAdTrackingPlatformDelegate* m_pDelegate = nullptr;  // owned; none on this platform
};

}  // namespace QRVProxy

#endif

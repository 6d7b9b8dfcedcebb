/*
 * Passes tracking events to a delegate that SetPlatformDelegate leaves unset.
 */
#include "platforms/CQRVProxyPluginAdTracking.h"

#include "plugin/QRVProxyDelegate.h"

namespace QRVProxy {

CQRVProxyPluginAdTracking::~CQRVProxyPluginAdTracking()
{
    delete m_pDelegate;
}

void CQRVProxyPluginAdTracking::Init(const QRVProxyParams& params)
{
    InitOnceWith(*this, m_pDelegate, params);
}

void CQRVProxyPluginAdTracking::SetPlatformDelegate() {}

bool CQRVProxyPluginAdTracking::IsSelfUpdate()
{
    return false;
}

void CQRVProxyPluginAdTracking::AdTrackingOperate(const QRVProxyParams& params, const std::string& event)
{
    // The member is pure virtual, so the pointer to it still reaches the override of whatever
    // delegate m_pDelegate holds.
    ForwardTo(m_pDelegate, &IQRVProxyAdTrackingPlatformDelegate::AdTrackingOperate, params, event);
}

}  // namespace QRVProxy

#include "platforms/CQRVProxyPluginAdTracking.h"

namespace QRVProxy {

CQRVProxyPluginAdTracking::~CQRVProxyPluginAdTracking()
{
    delete m_pDelegate;
}

void CQRVProxyPluginAdTracking::Init(const QRVProxyParams& params)
{
    if (m_bInited)
        return;
    CQRVProxyPlugin::Init(params);
    if (m_pDelegate != nullptr)
        m_pDelegate->Init(params);
}

void CQRVProxyPluginAdTracking::SetPlatformDelegate() {}

bool CQRVProxyPluginAdTracking::IsSelfUpdate()
{
    return false;
}

void CQRVProxyPluginAdTracking::AdTrackingOperate(const QRVProxyParams& params, const std::string& event)
{
    if (m_pDelegate != nullptr)
        m_pDelegate->AdTrackingOperate(params, event);
}

}  // namespace QRVProxy

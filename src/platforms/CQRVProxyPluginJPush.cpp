#include "platforms/CQRVProxyPluginJPush.h"

#include "core/CSingleT.h"
#include "core/QRVProxyCore.h"

namespace QRVProxy {

CQRVProxyPluginJPush::~CQRVProxyPluginJPush()
{
    delete m_pDelegate;
}

void CQRVProxyPluginJPush::Init(const QRVProxyParams& params)
{
    CSingleT<QRVProxyCore>::Instance()->Log("CQRVProxyPluginJPush::init");
    if (m_bInited)
        return;
    CQRVProxyPlugin::Init(params);
    if (m_pDelegate != nullptr)
        m_pDelegate->Init(params);
}

void CQRVProxyPluginJPush::SetPlatformDelegate()
{
    if (m_pDelegate == nullptr)
        m_pDelegate = __createJPushPlugin(this);
}

bool CQRVProxyPluginJPush::IsSelfUpdate()
{
    return false;
}

void CQRVProxyPluginJPush::SetConfig(const std::string& config)
{
    if (m_pDelegate != nullptr)
        m_pDelegate->SetConfig(config);
}

}  // namespace QRVProxy

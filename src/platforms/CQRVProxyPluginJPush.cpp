/*
 * Creates the JPush delegate on demand, initialises it and forwards the configuration text to it.
 * SetPlatformDelegate has to come first, since Init works on the delegate it stored.
 */
#include "platforms/CQRVProxyPluginJPush.h"

#include "core/QRVProxyCore.h"
#include "plugin/QRVProxyDelegate.h"

namespace QRVProxy {

CQRVProxyPluginJPush::~CQRVProxyPluginJPush()
{
    delete m_pDelegate;
}

void CQRVProxyPluginJPush::Init(const QRVProxyParams& params)
{
    // Written on each call, even a repeated one that InitOnceWith does not carry out again.
    Core()->Log("CQRVProxyPluginJPush::init");
    InitOnceWith(*this, m_pDelegate, params);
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
    ForwardTo(m_pDelegate, &IQRVProxyJPushPlatformDelegate::SetConfig, config);
}

}  // namespace QRVProxy

#include "platforms/CQRVProxyPluginWeixin.h"

#include "core/CSingleT.h"
#include "core/QRVProxyConstants.h"
#include "core/QRVProxyCore.h"

namespace QRVProxy {

CQRVProxyPluginWeixin::~CQRVProxyPluginWeixin()
{
    delete m_pDelegate;
}

void CQRVProxyPluginWeixin::Init(const QRVProxyParams& params)
{
    CQRVProxyPlugin::Init(params);
    m_strShareKey = params.GetParam(kParamShareKey);
    m_strShareSecret = params.GetParam(kParamShareSecret);
    if (m_pDelegate != nullptr)
        m_pDelegate->Init();
}

void CQRVProxyPluginWeixin::SetPlatformDelegate()
{
    if (m_pDelegate == nullptr)
        m_pDelegate = __createWeixinPlugin(this);
}

bool CQRVProxyPluginWeixin::IsSelfUpdate()
{
    return false;
}

void CQRVProxyPluginWeixin::Share(const std::string& content, const std::string& imagePath, const std::string& url,
                                  const QRVProxyParams&)
{
    if (m_pDelegate != nullptr)
        m_pDelegate->Share(content, imagePath, url);
}

// Always this value, whatever the share reported.
void CQRVProxyPluginWeixin::OnShareResult(const std::string&)
{
    CSingleT<QRVProxyCore>::Instance()->OnProxyToGameEvent(kEventBlogResult, kChannelTwIosFunmobiFacebook);
}

}  // namespace QRVProxy

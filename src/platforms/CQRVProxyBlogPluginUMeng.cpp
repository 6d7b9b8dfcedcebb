#include "platforms/CQRVProxyBlogPluginUMeng.h"

#include "core/CSingleT.h"
#include "core/QRVProxyConstants.h"
#include "core/QRVProxyCore.h"

namespace QRVProxy {

CQRVProxyBlogPluginUMeng::~CQRVProxyBlogPluginUMeng()
{
    delete m_pDelegate;
}

void CQRVProxyBlogPluginUMeng::Init(const QRVProxyParams& params)
{
    CQRVProxyPlugin::Init(params);
    if (m_pDelegate != nullptr)
        m_pDelegate->Init(params);
}

void CQRVProxyBlogPluginUMeng::SetPlatformDelegate()
{
    if (m_pDelegate == nullptr)
        m_pDelegate = __createBlogPlugin(this);
}

bool CQRVProxyBlogPluginUMeng::IsSelfUpdate()
{
    return false;
}

void CQRVProxyBlogPluginUMeng::Share(const std::string& content, const std::string& imagePath, const std::string& url,
                                     const QRVProxyParams&)
{
    if (m_pDelegate != nullptr)
        m_pDelegate->Share(content, imagePath, url);
}

void CQRVProxyBlogPluginUMeng::OnShareResult(const std::string&)
{
    CSingleT<QRVProxyCore>::Instance()->OnProxyToGameEvent(kEventBlogResult, kChannelPTUM);
}

}  // namespace QRVProxy

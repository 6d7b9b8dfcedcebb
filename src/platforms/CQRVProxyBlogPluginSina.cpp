#include "platforms/CQRVProxyBlogPluginSina.h"

#include "core/CSingleT.h"
#include "core/QRVProxyConstants.h"
#include "core/QRVProxyCore.h"

namespace QRVProxy {

void CQRVProxyBlogPluginSina::Init(const QRVProxyParams& params)
{
    CQRVProxyPlugin::Init(params);
    m_strShareKey = params.GetParam(kParamShareKey);
    m_strShareSecret = params.GetParam(kParamShareSecret);
}

bool CQRVProxyBlogPluginSina::IsSelfUpdate()
{
    return false;
}

// No delegate on this platform.
void CQRVProxyBlogPluginSina::Share(const std::string&, const std::string&, const std::string&, const QRVProxyParams&)
{
}

// Always this value, whatever the share reported.
void CQRVProxyBlogPluginSina::OnShareResult(const std::string&)
{
    CSingleT<QRVProxyCore>::Instance()->OnProxyToGameEvent(kEventBlogResult, kChannelPTUM);
}

}  // namespace QRVProxy

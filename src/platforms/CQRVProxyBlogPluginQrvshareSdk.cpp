#include "platforms/CQRVProxyBlogPluginQrvshareSdk.h"

#include "core/CSingleT.h"
#include "core/QRVProxyConstants.h"
#include "core/QRVProxyCore.h"

namespace QRVProxy {

CQRVProxyBlogPluginQrvshareSdk::~CQRVProxyBlogPluginQrvshareSdk()
{
    delete m_pDelegate;
}

void CQRVProxyBlogPluginQrvshareSdk::Init(const QRVProxyParams& params)
{
    CQRVProxyPlugin::Init(params);
    QRVProxyCore* core = CSingleT<QRVProxyCore>::Instance();
    const std::string wechatAppId = params.GetParam("share_wechat_app_id");
    const std::string qqAppId = params.GetParam("share_qq_app_id");
    core->Log("strWechatAppid>>>>>>>>>>>>" + wechatAppId);
    core->Log("strQQAppId>>>>>>>>>>>>>>" + qqAppId);
    m_strWechatAppId = wechatAppId;
    m_strQQAppId = qqAppId;
    if (m_pDelegate != nullptr)
        m_pDelegate->Init();
}

void CQRVProxyBlogPluginQrvshareSdk::SetPlatformDelegate()
{
    if (m_pDelegate == nullptr)
        m_pDelegate = __createShareSdkBlogPlugin(this);
}

bool CQRVProxyBlogPluginQrvshareSdk::IsSelfUpdate()
{
    return false;
}

void CQRVProxyBlogPluginQrvshareSdk::Share(const std::string& content, const std::string&, const std::string&,
                                           const QRVProxyParams& params)
{
    if (m_pDelegate == nullptr)
        return;
    m_pDelegate->Share(params.GetParam(kParamShareTitle), content, params.GetParam(kParamShareImagePath),
                       params.GetParam(kParamShareUrl), params.GetParam(kParamShareWxflag));
}

void CQRVProxyBlogPluginQrvshareSdk::OnShareResult(const std::string&)
{
    CSingleT<QRVProxyCore>::Instance()->OnProxyToGameEvent(kEventBlogResult, kChannelIosTencent);
}

}  // namespace QRVProxy

/*
 * Stores the two app ids at Init, then sets up the delegate; a share takes its text from the
 * argument and the rest from the parameter map.
 */
#include "platforms/CQRVProxyBlogPluginQrvshareSdk.h"

#include "core/QRVProxyCore.h"
#include "qrvproxysdk/QRVProxyConstants.h"

namespace QRVProxy {

void CQRVProxyBlogPluginQrvshareSdk::Init(const QRVProxyParams& params)
{
    CQRVProxyPlugin::Init(params);
    QRVProxyCore* core = Core();
    const std::string wechatAppId = params.GetParam("share_wechat_app_id");
    const std::string qqAppId = params.GetParam("share_qq_app_id");
    core->Log("strWechatAppid>>>>>>>>>>>>" + wechatAppId);
    core->Log("strQQAppId>>>>>>>>>>>>>>" + qqAppId);
    // Both ids are stored before InitDelegate, so a delegate that reads the plugin's members finds
    // them filled.
    m_strWechatAppId = wechatAppId;
    m_strQQAppId = qqAppId;
    InitDelegate();
}

void CQRVProxyBlogPluginQrvshareSdk::Share(const std::string& content, const std::string&, const std::string&,
                                           const QRVProxyParams& params)
{
    // All five values are texts, so a swapped pair would still compile.
    ShareThroughDelegate(params.GetParam(kParamShareTitle), content, params.GetParam(kParamShareImagePath),
                         params.GetParam(kParamShareUrl), params.GetParam(kParamShareWxflag));
}

}  // namespace QRVProxy

/*
 * Copies the kit's configuration from the parameter map into members, then sets up the delegate.
 * Plain texts are copied one by one, while the panel positions go through a table that pairs each
 * parameter name with its member. Shares are passed on with only the flag taken from the map.
 */
#include "platforms/CQRVProxyBlogPluginShareSdk.h"

#include <utility>

#include "core/QRVProxyCore.h"
#include "qrvproxysdk/QRVProxyConstants.h"
#include "qrvproxysdk/QRVProxyStringUtil.h"

namespace QRVProxy {

namespace {

// An empty text keeps -1; a text that is no number gives 0.
int ParseSort(const std::string& text)
{
    // Starting from -1 on each call means a repeated Init with an empty text resets the position
    // instead of keeping the earlier one.
    int sort = -1;
    QRVProxyStringUtil::ParseString2Int(text, sort);
    return sort;
}

}  // namespace

// Ids, the redirect URL and the sorts go to the log; keys and secrets never do.
void CQRVProxyBlogPluginShareSdk::Init(const QRVProxyParams& params)
{
    CQRVProxyPlugin::Init(params);
    QRVProxyCore* core = Core();

    m_strAppKey = params.GetParam(kParamShareKey);
    m_strQQId = params.GetParam("share_qq_id");
    m_strQQKey = params.GetParam("share_qq_key");
    m_strWechatId = params.GetParam("share_wechat_id");
    m_strWechatSecret = params.GetParam("share_wechat_secret");
    m_strSinaweboKey = params.GetParam("share_sinawebo_key");
    m_strSinaweboSecret = params.GetParam("share_sinawebo_secret");
    m_strTencentweboKey = params.GetParam("share_tencentwebo_key");
    m_strTencentweboSecret = params.GetParam("share_tencentwebo_secret");
    m_strRedirectUrl = params.GetParam("share_redirect_url");
    core->Log(m_strQQId);
    core->Log(m_strWechatId);
    core->Log(m_strRedirectUrl);

    using Plugin = CQRVProxyBlogPluginShareSdk;
    // Member pointers let one loop fill all the positions; a new network's position needs a member
    // and a row here.
    const std::pair<const char*, int Plugin::*> sorts[] = {
        {"share_qq_sort", &Plugin::m_nQQSort},
        {"share_qq_zone_sort", &Plugin::m_nQQZoneSort},
        {"share_wechat_sort", &Plugin::m_nWechatSort},
        {"share_wechat_moments_sort", &Plugin::m_nWechatMomentsSort},
        {"share_shortmsg_sort", &Plugin::m_nShortmsgSort},
        {"share_sinawebo_sort", &Plugin::m_nSinaweboSort},
        {"share_tencentwebo_sort", &Plugin::m_nTencentweboSort},
    };
    for (const auto& sort : sorts) {
        const std::string text = params.GetParam(sort.first);
        core->Log(text);
        // With "share_qq_sort" set to "3", this stores 3 in m_nQQSort.
        this->*sort.second = ParseSort(text);
    }

    // Comes last so that the delegate is set up when the keys and positions are already in place.
    InitDelegate();
}

void CQRVProxyBlogPluginShareSdk::Share(const std::string& content, const std::string& imagePath,
                                        const std::string& url, const QRVProxyParams& params)
{
    // Unlike the flag, the image path and link come from the arguments, not from the map.
    ShareThroughDelegate(content, imagePath, url, params.GetParam(kParamShareWxflag));
}

}  // namespace QRVProxy

#include "platforms/CQRVShareSdkPlatformDelegate.h"

#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJavaMember.h"
#include "platforms/CQRVProxyBlogPluginShareSdk.h"
#include "platforms/QRVProxySocialSdkJava.h"
#include "qrvproxysdk/QRVProxyConstants.h"

namespace QRVProxy {

namespace {

const char* const kShareSdkMediator = "sdk/proxy/android_sharesdk/QRVProxyShareSdkSocialsdk";
using Text = std::string;

// clang-format off
constexpr JavaStatic<void(Text, Text, Text, Text, Text, Text, Text, Text, Text, Text, int, int, int, int, int, int,
                          int)> kInit{"InvokeInit", "QRVProxyUtil::InitPlugins with \"android_sharesdk\" registered",
    {"the app key", "the QQ id", "the QQ key", "the WeChat id", "the WeChat secret", "the Sina Weibo key",
     "the Sina Weibo secret", "the Tencent Weibo key", "the Tencent Weibo secret", "the redirect URL", "the QQ sort",
     "the QZone sort", "the WeChat sort", "the WeChat moments sort", "the short message sort", "the Sina Weibo sort",
     "the Tencent Weibo sort"},
    true};
constexpr JavaStatic<void(Text, Text, Text, Text)> kShare{"InvokeShare", "\"event_share\"",
    {"the share text", "the image path", "the URL", "the WeChat flag"}, false,
    "share, then call QRVProxyJniMethod.nativeShareResult()"};
// clang-format on

}  // namespace

void CQRVShareSdkPlatformDelegate::Init()
{
    const auto* plugin =
        FindShareKitPlugin<CQRVProxyBlogPluginShareSdk>(kShareSdkMediator, kInit, kChannelAndroidSharesdk);
    if (plugin == nullptr)
        return;
    if (plugin->m_strAppKey.empty()) {
        AndroidLog("share sdk app key is null");
        return;
    }
    const CQRVProxyBlogPluginShareSdk& p = *plugin;
    kInit(kShareSdkMediator, p.m_strAppKey, p.m_strQQId, p.m_strQQKey, p.m_strWechatId, p.m_strWechatSecret,
          p.m_strSinaweboKey, p.m_strSinaweboSecret, p.m_strTencentweboKey, p.m_strTencentweboSecret,
          p.m_strRedirectUrl, p.m_nQQSort, p.m_nQQZoneSort, p.m_nWechatSort, p.m_nWechatMomentsSort, p.m_nShortmsgSort,
          p.m_nSinaweboSort, p.m_nTencentweboSort);
}

void CQRVShareSdkPlatformDelegate::Share(const std::string& content, const std::string& imagePath,
                                         const std::string& url, const std::string& wxFlag)
{
    AndroidLog("share sdk Share");
    kShare(kShareSdkMediator, content, imagePath, url, wxFlag);
}

IQRVShareSdkPlatformDelegate* __createShareSdkBlogPlugin(CQRVProxyBlogPluginShareSdk*)
{
    return NewShareKitDelegate<CQRVShareSdkPlatformDelegate>(kShareSdkMediator);
}

JavaContract CQRVProxyBlogPluginShareSdk::JavaCalls() const
{
    JavaContract contract;
    AddJavaCalls(contract, kShareSdkMediator, {kShareKitGetter.Row(), kInit.Row(), kShare.Row()});
    return contract;
}

}  // namespace QRVProxy

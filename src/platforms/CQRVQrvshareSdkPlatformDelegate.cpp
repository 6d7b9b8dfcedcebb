#include "platforms/CQRVQrvshareSdkPlatformDelegate.h"

#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJavaMember.h"
#include "platforms/CQRVProxyBlogPluginQrvshareSdk.h"
#include "platforms/QRVProxySocialSdkJava.h"
#include "qrvproxysdk/QRVProxyConstants.h"

namespace QRVProxy {

namespace {

const char* const kShareMediator = "sdk/proxy/android_qrvshare/QRVProxyShareMediator";

// clang-format off
// "RegisterPlatfrom" is the mediator's own spelling.
constexpr JavaStatic<void(std::string, std::string)> kRegister{"RegisterPlatfrom",
    "QRVProxyUtil::InitPlugins with \"android_qrvshare\" registered", {"the QQ app id", "the WeChat app id"}, true};
constexpr JavaStatic<void(std::string, std::string, std::string, std::string, std::string)> kShare{"ShareInfo",
    "\"event_share\"", {"the share title", "the summary", "the image path", "the URL", "the WeChat flag"}, false,
    "share, then call QRVProxyJniMethod.nativeShareResult()"};
// clang-format on

}  // namespace

void CQRVQrvshareSdkPlatformDelegate::Init()
{
    const auto* plugin =
        FindShareKitPlugin<CQRVProxyBlogPluginQrvshareSdk>(kShareMediator, kRegister, kChannelAndroidQrvshare);
    if (plugin == nullptr)
        return;
    kRegister(kShareMediator, plugin->m_strQQAppId, plugin->m_strWechatAppId);
}

void CQRVQrvshareSdkPlatformDelegate::Share(const std::string& title, const std::string& summary,
                                            const std::string& imagePath, const std::string& url,
                                            const std::string& wxFlag)
{
    AndroidLog("share sdk Share");
    AndroidLog("strTitle = " + title);
    AndroidLog("strSummary = " + summary);
    AndroidLog("strImagePath = " + imagePath);
    AndroidLog("strHtmlurl = " + url);
    kShare(kShareMediator, title, summary, imagePath, url, wxFlag);
}

// The unnamed parameter serves to pick this overload; the ShareSDK kit has a function of the same
// name for its own plugin type.
IQRVQrvshareSdkPlatformDelegate* __createShareSdkBlogPlugin(CQRVProxyBlogPluginQrvshareSdk*)
{
    return NewShareKitDelegate<CQRVQrvshareSdkPlatformDelegate>(kShareMediator);
}

JavaContract CQRVProxyBlogPluginQrvshareSdk::JavaCalls() const
{
    JavaContract contract;
    AddJavaCalls(contract, kShareMediator, {kShareKitGetter.Row(), kRegister.Row(), kShare.Row()});
    return contract;
}

}  // namespace QRVProxy

#include "platforms/CQRVQrvshareSdkPlatformDelegate.h"

#include "core/QRVProxyConstants.h"
#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJniCall.h"
#include "platforms/QRVProxySocialSdkJava.h"

namespace QRVProxy {

namespace {

const char* const kShareMediator = "sdk/proxy/android_qrvshare/QRVProxyShareMediator";
const char* const kRegisterSignature = "(Ljava/lang/String;Ljava/lang/String;)V";

void LogText(const std::string& caption, const std::string& text)
{
    AndroidLog((caption + text).c_str());
}

}  // namespace

// "RegisterPlatfrom" is the mediator's own spelling.
void CQRVQrvshareSdkPlatformDelegate::Init()
{
    const auto* plugin = FindShareKitPlugin<CQRVProxyBlogPluginQrvshareSdk>(
        kShareMediator, "RegisterPlatfrom", kRegisterSignature, kChannelAndroidQrvshare);
    if (plugin == nullptr)
        return;
    CallStaticJava(kShareMediator, "RegisterPlatfrom", kRegisterSignature, plugin->m_strQQAppId,
                   plugin->m_strWechatAppId);
}

void CQRVQrvshareSdkPlatformDelegate::Share(const std::string& title, const std::string& summary,
                                            const std::string& imagePath, const std::string& url,
                                            const std::string& wxFlag)
{
    AndroidLog("share sdk Share");
    LogText("strTitle = ", title);
    LogText("strSummary = ", summary);
    LogText("strImagePath = ", imagePath);
    LogText("strHtmlurl = ", url);
    CallStaticJava(kShareMediator, "ShareInfo",
                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                   title, summary, imagePath, url, wxFlag);
}

IQRVQrvshareSdkPlatformDelegate* __createShareSdkBlogPlugin(CQRVProxyBlogPluginQrvshareSdk*)
{
    return NewShareKitDelegate<CQRVQrvshareSdkPlatformDelegate>(kShareMediator);
}

}  // namespace QRVProxy

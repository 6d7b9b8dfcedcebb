/*
 * Carries the maker's share plugin over to Java: the app ids at initialisation, then the content
 * of each share. __createShareSdkBlogPlugin makes the delegate and pins the mediator object, Init
 * looks up the registered plugin and hands over its ids, and Share passes five strings straight
 * through. The delegate keeps no state; the ids live in the plugin and are read when Init runs.
 */
#include "platforms/CQRVQrvshareSdkPlatformDelegate.h"
#include "platforms/CQRVProxyBlogPluginQrvshareSdk.h"

#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJniCall.h"
#include "platforms/QRVProxySocialSdkJava.h"
#include "qrvproxysdk/QRVProxyConstants.h"

namespace QRVProxy {

namespace {

const char* const kShareMediator = "sdk/proxy/android_qrvshare/QRVProxyShareMediator";
// One constant serves the lookup, the call and the contract, so the method Init checks for is the
// one it calls.
const char* const kRegisterSignature = "(Ljava/lang/String;Ljava/lang/String;)V";

}  // namespace

// "RegisterPlatfrom" is the mediator's own spelling.
void CQRVQrvshareSdkPlatformDelegate::Init()
{
    const auto* plugin = FindShareKitPlugin<CQRVProxyBlogPluginQrvshareSdk>(
        kShareMediator, "RegisterPlatfrom", kRegisterSignature, kChannelAndroidQrvshare);
    // Null means that the Java method was not found or that no suitable plugin is registered under
    // the channel name; either way nothing is sent to Java.
    if (plugin == nullptr)
        return;
    // Both arguments are strings, so the signature cannot catch a swap: QQ id first, WeChat id
    // second.
    CallStaticJava(kShareMediator, "RegisterPlatfrom", kRegisterSignature, plugin->m_strQQAppId,
                   plugin->m_strWechatAppId);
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
    CallStaticJava(kShareMediator, "ShareInfo",
                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                   title, summary, imagePath, url, wxFlag);
}

// The unnamed parameter serves to pick this overload; the ShareSDK kit has a function of the same
// name for its own plugin type.
IQRVQrvshareSdkPlatformDelegate* __createShareSdkBlogPlugin(CQRVProxyBlogPluginQrvshareSdk*)
{
    return NewShareKitDelegate<CQRVQrvshareSdkPlatformDelegate>(kShareMediator);
}

JavaContract CQRVProxyBlogPluginQrvshareSdk::JavaCalls() const
{
    // clang-format off
    const JavaMethodContract calls[] = {
        {"getQRVShareSdkSocialsdk", "()Ljava/lang/Object;", JavaMemberKind::Static, "the first Init of the plugin",
         {}, true, "return the one mediator object"},
        {"RegisterPlatfrom", kRegisterSignature, JavaMemberKind::Static,
         "QRVProxyUtil::InitPlugins with \"android_qrvshare\" registered", {"the QQ app id", "the WeChat app id"},
         true},
        {"ShareInfo",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         JavaMemberKind::Static, "\"event_share\"",
         {"the share title", "the summary", "the image path", "the URL", "the WeChat flag"}, false,
         "share, then call QRVProxyJniMethod.nativeShareResult()"},
    };
    // clang-format on
    JavaContract contract;
    for (const JavaMethodContract& call : calls) AddJavaCall(contract, kShareMediator, call);
    return contract;
}

}  // namespace QRVProxy

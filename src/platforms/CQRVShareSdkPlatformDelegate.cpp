#include "platforms/CQRVShareSdkPlatformDelegate.h"

#include "core/QRVProxyConstants.h"
#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJniCall.h"
#include "platforms/QRVProxySocialSdkJava.h"
#include "plugin/CQRVProxyPluginManager.h"

namespace QRVProxy {

namespace {

const char* const kShareSdkMediator = "sdk/proxy/android_sharesdk/QRVProxyShareSdkSocialsdk";
const char* const kInvokeInitSignature =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
    "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IIIIIII)V";

}  // namespace

void CQRVShareSdkPlatformDelegate::Init()
{
    AndroidLog("share sdk init");
    if (!HasStaticJavaMethod(kShareSdkMediator, "InvokeInit", kInvokeInitSignature))
        return;
    auto* plugin = dynamic_cast<CQRVProxyBlogPluginShareSdk*>(
        CQRVProxyPluginManager::Instance()->GetPlugin(kChannelAndroidSharesdk));
    if (plugin == nullptr)
        return;
    AndroidLog("share sdk init pPlugin");
    if (plugin->m_strAppKey.empty()) {
        AndroidLog("share sdk app key is null");
        return;
    }
    const CQRVProxyBlogPluginShareSdk& p = *plugin;
    CallStaticJava(kShareSdkMediator, "InvokeInit", kInvokeInitSignature, p.m_strAppKey, p.m_strQQId, p.m_strQQKey,
                   p.m_strWechatId, p.m_strWechatSecret, p.m_strSinaweboKey, p.m_strSinaweboSecret,
                   p.m_strTencentweboKey, p.m_strTencentweboSecret, p.m_strRedirectUrl, p.m_nQQSort, p.m_nQQZoneSort,
                   p.m_nWechatSort, p.m_nWechatMomentsSort, p.m_nShortmsgSort, p.m_nSinaweboSort, p.m_nTencentweboSort);
}

void CQRVShareSdkPlatformDelegate::Share(const std::string& content, const std::string& imagePath,
                                         const std::string& url, const std::string& wxFlag)
{
    AndroidLog("share sdk Share");
    CallStaticJava(kShareSdkMediator, "InvokeShare",
                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", content, imagePath,
                   url, wxFlag);
}

IQRVShareSdkPlatformDelegate* __createShareSdkBlogPlugin(CQRVProxyBlogPluginShareSdk*)
{
    AndroidLog("create share sdk Plugin");
    auto* delegate = new CQRVShareSdkPlatformDelegate();
    // The mediator lives as long as the process; its methods are static.
    PinStaticJavaObject(kShareSdkMediator, "getQRVShareSdkSocialsdk");
    return delegate;
}

}  // namespace QRVProxy

#include "platforms/CQRVWeixinPlatformDelegate.h"
#include "platforms/CQRVProxyPluginWeixin.h"

#include "jni/QRVProxyJniCall.h"

namespace QRVProxy {

namespace {

const char* const kWechatMediator = "sdk/proxy/android_wechat/QRVProxyWechatSocialsdk";

}  // namespace

void CQRVWeixinPlatformDelegate::Init()
{
    CallStaticJava(kWechatMediator, "SendInitMessageToHandler", "()V");
}

void CQRVWeixinPlatformDelegate::Share(const std::string& content, const std::string& imagePath, const std::string& url)
{
    CallStaticJava(kWechatMediator, "SendShareMessageToHandler",
                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", content, imagePath, url);
}

IQRVWeixinPlatformDelegate* __createWeixinPlugin(CQRVProxyPluginWeixin*)
{
    auto* delegate = new CQRVWeixinPlatformDelegate();
    delegate->m_pinnedMediator = NewPinnedJavaObject(kWechatMediator);
    return delegate;
}

JavaContract CQRVProxyPluginWeixin::JavaCalls() const
{
    // clang-format off
    const JavaMethodContract calls[] = {
        {"<init>", "()V", JavaMemberKind::Constructor, "the first Init of the plugin", {}, true},
        {"SendInitMessageToHandler", "()V", JavaMemberKind::Static, "QRVProxyUtil::InitPlugins"},
        {"SendShareMessageToHandler", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         JavaMemberKind::Static, "\"event_share\"", {"the share text", "the image path", "the URL"}, false,
         "share, then call QRVProxyJniMethod.nativeShareResult()"},
    };
    // clang-format on
    JavaContract contract;
    for (const JavaMethodContract& call : calls) AddJavaCall(contract, kWechatMediator, call);
    return contract;
}

}  // namespace QRVProxy

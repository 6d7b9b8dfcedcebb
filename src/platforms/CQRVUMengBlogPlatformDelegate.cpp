#include "platforms/CQRVUMengBlogPlatformDelegate.h"
#include "platforms/CQRVProxyBlogPluginUMeng.h"

#include "jni/QRVProxyJniCall.h"

namespace QRVProxy {

namespace {

const char* const kUmengMediator = "sdk/proxy/android_umeng/QRVProxyUmengSocialsdk";

}  // namespace

void CQRVUMengBlogPlatformDelegate::Init(const QRVProxyParams&)
{
    CallStaticJava(kUmengMediator, "InvokeInitMessage", "()V");
}

void CQRVUMengBlogPlatformDelegate::Share(const std::string& content, const std::string&, const std::string&)
{
    CallStaticJava(kUmengMediator, "InvokeOpenMessage", "(Ljava/lang/String;)V", content);
}

IQRVUMengBlogPlatformDelegate* __createBlogPlugin(CQRVProxyBlogPluginUMeng*)
{
    auto* delegate = new CQRVUMengBlogPlatformDelegate();
    delegate->m_pinnedMediator = PinStaticJavaObject(kUmengMediator, "getQRVUmengSocialsdk");
    return delegate;
}

JavaContract CQRVProxyBlogPluginUMeng::JavaCalls() const
{
    // clang-format off
    const JavaMethodContract calls[] = {
        {"getQRVUmengSocialsdk", "()Ljava/lang/Object;", JavaMemberKind::Static, "the first Init of the plugin", {},
         true, "return the one mediator object"},
        {"InvokeInitMessage", "()V", JavaMemberKind::Static, "QRVProxyUtil::InitPlugins"},
        {"InvokeOpenMessage", "(Ljava/lang/String;)V", JavaMemberKind::Static, "\"event_share\"",
         {"the share text"}, false, "share, then call QRVProxyJniMethod.nativeShareResult()"},
    };
    // clang-format on
    JavaContract contract;
    for (const JavaMethodContract& call : calls) AddJavaCall(contract, kUmengMediator, call);
    return contract;
}

}  // namespace QRVProxy

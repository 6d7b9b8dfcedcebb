#include "platforms/CQRVMicroblogPlatformDelegate.h"

#include <string>
#include <tuple>

#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJniCall.h"

namespace QRVProxy {

namespace {

const MicroblogMediator kSinaMediator = {"sdk/proxy/android_sina/QRVProxySinaSocialsdk", "sina blog init", nullptr};
const MicroblogMediator kTencentMediator = {"sdk/proxy/android_tencent/QRVProxyTencentSocialsdk", "tencent blog init",
                                            "tencent blog Share"};

IQRVMicroblogPlatformDelegate* Create(const MicroblogMediator& mediator, const char* getterName)
{
    AndroidLog("createBlogPlugin");
    auto* delegate = new CQRVMicroblogPlatformDelegate(mediator);
    delegate->m_pinnedMediator = PinStaticJavaObject(mediator.className, getterName);
    return delegate;
}

}  // namespace

void CQRVMicroblogPlatformDelegate::Init()
{
    AndroidLog(m_mediator.initLog);
    CallStaticJava(m_mediator.className, "InvokeInitMessage", "()V");
}

void CQRVMicroblogPlatformDelegate::Share(const std::string& content)
{
    if (m_mediator.shareLog != nullptr)
        AndroidLog(m_mediator.shareLog);
    CallStaticJava(m_mediator.className, "InvokeOpenMessage", "(Ljava/lang/String;)V", content);
}

IQRVMicroblogPlatformDelegate* __createSinaBlogPlugin(CQRVProxyBlogPluginSina*)
{
    return Create(kSinaMediator, "getQRVSinaSocialsdk");
}

IQRVMicroblogPlatformDelegate* __createTencentBlogPlugin(CQRVProxyBlogPluginTencent*)
{
    return Create(kTencentMediator, "getQRVTencentSocialsdk");
}

JavaContract MicroblogJavaCalls()
{
    JavaContract contract;
    for (const auto& [mediator, getter, creator] :
         {std::make_tuple(kSinaMediator, "getQRVSinaSocialsdk", "__createSinaBlogPlugin"),
          std::make_tuple(kTencentMediator, "getQRVTencentSocialsdk", "__createTencentBlogPlugin")}) {
        const std::string init = std::string(creator) + "'s delegate: Init";
        AddJavaCall(contract, mediator.className,
                    {getter, "()Ljava/lang/Object;", JavaMemberKind::Static, creator, {}, true,
                     "return the one mediator object"});
        AddJavaCall(contract, mediator.className, {"InvokeInitMessage", "()V", JavaMemberKind::Static, init});
        AddJavaCall(contract, mediator.className,
                    {"InvokeOpenMessage", "(Ljava/lang/String;)V", JavaMemberKind::Static,
                     std::string(creator) + "'s delegate: Share", {"the share text"}});
    }
    return contract;
}

}  // namespace QRVProxy

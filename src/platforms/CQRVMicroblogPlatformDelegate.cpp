#include "platforms/CQRVMicroblogPlatformDelegate.h"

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
    // The mediator lives as long as the process; its methods are static.
    PinStaticJavaObject(mediator.className, getterName);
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

}  // namespace QRVProxy

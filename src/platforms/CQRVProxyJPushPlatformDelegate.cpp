#include "platforms/CQRVProxyJPushPlatformDelegate.h"

#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJniCall.h"

namespace QRVProxy {

namespace {

const char* const kJPushMediator = "sdk/proxy/android_jpush/QRVProxyJPushMediator";

}  // namespace

void CQRVProxyJPushPlatformDelegate::SetPlugin(CQRVProxyPluginJPush* plugin)
{
    m_pPlugin = plugin;
}

void CQRVProxyJPushPlatformDelegate::Init(const QRVProxyParams&)
{
    AndroidLog("JPush Init");
    if (m_pPlugin != nullptr)
        CallStaticJava(kJPushMediator, "SendInitMessageToHandler", "()V");
}

// The text's format is agreed between the game and the Java side.
void CQRVProxyJPushPlatformDelegate::SetConfig(const std::string& config)
{
    AndroidLog("JPush SetConfig");
    if (m_pPlugin != nullptr)
        CallStaticJava(kJPushMediator, "SendSetConfigMessageToHandler", "(Ljava/lang/String;)V", config);
}

IQRVProxyJPushPlatformDelegate* __createJPushPlugin(CQRVProxyPluginJPush* plugin)
{
    auto* delegate = new CQRVProxyJPushPlatformDelegate();
    delegate->SetPlugin(plugin);
    // The mediator lives as long as the process; nothing needs its reference.
    NewPinnedJavaObject(kJPushMediator);
    return delegate;
}

}  // namespace QRVProxy

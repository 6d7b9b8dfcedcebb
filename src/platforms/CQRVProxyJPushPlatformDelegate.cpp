/*
 * Turns the JPush plugin's operations into static calls on one Java mediator class. The factory
 * builds the delegate for a plugin and pins a mediator object; Init and SetConfig then reach Java
 * only while the delegate has a plugin. JavaCalls lists the constructor and both static calls as a
 * contract.
 */
#include "platforms/CQRVProxyJPushPlatformDelegate.h"
#include "platforms/CQRVProxyPluginJPush.h"

#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJniCall.h"

namespace QRVProxy {

namespace {

const char* const kJPushMediator = "sdk/proxy/android_jpush/QRVProxyJPushMediator";

}  // namespace

// The parameters are ignored, because the Java method takes no arguments; configuration goes
// through SetConfig instead.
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
    // The mediator lives as long as the process.
    return NewDelegate<CQRVProxyJPushPlatformDelegate>(plugin, PinnedMediator(kJPushMediator));
}

// Names and signatures here repeat by hand the strings used in Init and SetConfig, so a change
// there needs the same change here.
JavaContract CQRVProxyPluginJPush::JavaCalls() const
{
    // clang-format off
    const JavaMethodContract calls[] = {
        {"<init>", "()V", JavaMemberKind::Constructor, "the first Init of the plugin", {}, true},
        {"SendInitMessageToHandler", "()V", JavaMemberKind::Static, "QRVProxyUtil::InitPlugins", {}, false,
         "start the push service; a token goes to QRVProxyJniMethod.nativeSetXGPushToken(token)"},
        {"SendSetConfigMessageToHandler", "(Ljava/lang/String;)V", JavaMemberKind::Static,
         "\"event_set_extend\" named \"android_jpush\"", {"the game's push configuration text"}},
    };
    // clang-format on
    JavaContract contract;
    for (const JavaMethodContract& call : calls) AddJavaCall(contract, kJPushMediator, call);
    return contract;
}

}  // namespace QRVProxy

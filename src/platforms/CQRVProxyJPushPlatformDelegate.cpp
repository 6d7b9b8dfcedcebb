/*
 * Passes the push start and the game's configuration text to static methods of a Java mediator
 * class. Creating the delegate supplies a pinned mediator object, and both operations reach Java
 * only while the delegate has a plugin. The contract lists the pinning along with the two calls.
 */
#include "platforms/CQRVProxyJPushPlatformDelegate.h"

#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJavaMember.h"
#include "platforms/CQRVProxyPluginJPush.h"

namespace QRVProxy {

namespace {

const char* const kJPushMediator = "sdk/proxy/android_jpush/QRVProxyJPushMediator";

// clang-format off
constexpr JavaStatic<void()> kInit{"SendInitMessageToHandler", "QRVProxyUtil::InitPlugins", {}, false,
    "start the push service; a token goes to QRVProxyJniMethod.nativeSetXGPushToken(token)"};
constexpr JavaStatic<void(std::string)> kSetConfig{"SendSetConfigMessageToHandler",
    "\"event_set_extend\" named \"android_jpush\"", {"the game's push configuration text"}};
// clang-format on

}  // namespace

void CQRVProxyJPushPlatformDelegate::Init(const QRVProxyParams&)
{
    AndroidLog("JPush Init");
    // The log line above is written even without a plugin, so it does not prove that Java was
    // called.
    if (m_pPlugin != nullptr)
        kInit(kJPushMediator);
}

// The text's format is agreed between the game and the Java side.
void CQRVProxyJPushPlatformDelegate::SetConfig(const std::string& config)
{
    AndroidLog("JPush SetConfig");
    // The text is forwarded unparsed, an empty one included.
    if (m_pPlugin != nullptr)
        kSetConfig(kJPushMediator, config);
}

IQRVProxyJPushPlatformDelegate* __createJPushPlugin(CQRVProxyPluginJPush* plugin)
{
    // The mediator lives as long as the process.
    return NewDelegate<CQRVProxyJPushPlatformDelegate>(plugin, PinnedMediator(kJPushMediator));
}

JavaContract CQRVProxyPluginJPush::JavaCalls() const
{
    JavaContract contract;
    AddJavaCalls(contract, kJPushMediator, {kPinnedMediator.Row(), kInit.Row(), kSetConfig.Row()});
    return contract;
}

}  // namespace QRVProxy

#include "platforms/CQRVProxyXGPushPlatformDelegate.h"

#include "core/QRVProxyCore.h"
#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJniCall.h"
#include "platforms/CQRVProxyPluginXGPush.h"

namespace QRVProxy {

namespace {

const char* const kXGPushMediator = "sdk/proxy/android_xgpush/QRVProxyXGPushMediator";

}  // namespace

void CQRVProxyXGPushPlatformDelegate::Init(const QRVProxyParams&)
{
    AndroidLog("XGPush Init");
}

// The alias is the player as the core knows them now: operator id, "_", passport.
void CQRVProxyXGPushPlatformDelegate::RegisterXGPush()
{
    const QRVProxyCore* core = Core();
    CallStaticJava(kXGPushMediator, "RegisterXGPush", "(Ljava/lang/String;)V",
                   core->OprID() + "_" + core->Passport());
}

IQRVProxyXGPushPlatformDelegate* __createXGPushPlugin(CQRVProxyPluginXGPush* plugin)
{
    // The mediator lives as long as the process.
    return NewDelegate<CQRVProxyXGPushPlatformDelegate>(plugin, PinnedMediator(kXGPushMediator));
}

JavaContract CQRVProxyPluginXGPush::JavaCalls() const
{
    // clang-format off
    const JavaMethodContract calls[] = {
        {"<init>", "()V", JavaMemberKind::Constructor, "the first Init of the plugin", {}, true},
        {"RegisterXGPush", "(Ljava/lang/String;)V", JavaMemberKind::Static, "\"event_game_login_finish\"",
         {"the alias: operator id, \"_\", passport"}, false,
         "register for pushes; a token goes to QRVProxyJniMethod.nativeSetXGPushToken(token)"},
    };
    // clang-format on
    JavaContract contract;
    for (const JavaMethodContract& call : calls) AddJavaCall(contract, kXGPushMediator, call);
    return contract;
}

}  // namespace QRVProxy

#include "platforms/CQRVProxyXGPushPlatformDelegate.h"

#include "core/QRVProxyCore.h"
#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJavaMember.h"
#include "platforms/CQRVProxyPluginXGPush.h"

namespace QRVProxy {

namespace {

const char* const kXGPushMediator = "sdk/proxy/android_xgpush/QRVProxyXGPushMediator";

// clang-format off
constexpr JavaStatic<void(std::string)> kRegister{"RegisterXGPush", "\"event_game_login_finish\"",
    {"the alias: operator id, \"_\", passport"}, false,
    "register for pushes; a token goes to QRVProxyJniMethod.nativeSetXGPushToken(token)"};
// clang-format on

}  // namespace

void CQRVProxyXGPushPlatformDelegate::Init(const QRVProxyParams&)
{
    AndroidLog("XGPush Init");
}

// The alias is the player as the core knows them now: operator id, "_", passport.
void CQRVProxyXGPushPlatformDelegate::RegisterXGPush()
{
    const QRVProxyCore* core = Core();
    kRegister(kXGPushMediator, core->OprID() + "_" + core->Passport());
}

IQRVProxyXGPushPlatformDelegate* __createXGPushPlugin(CQRVProxyPluginXGPush* plugin)
{
    // The mediator lives as long as the process.
    return NewDelegate<CQRVProxyXGPushPlatformDelegate>(plugin, PinnedMediator(kXGPushMediator));
}

JavaContract CQRVProxyPluginXGPush::JavaCalls() const
{
    JavaContract contract;
    AddJavaCalls(contract, kXGPushMediator, {kPinnedMediator.Row(), kRegister.Row()});
    return contract;
}

}  // namespace QRVProxy

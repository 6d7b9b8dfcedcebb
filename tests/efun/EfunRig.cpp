/*
 * Brings a proxy with Efun plugins to a known state and reads back what they sent to Java. Start
 * resets the host, boots the proxy, sets the player and then initialises the plugins, in that
 * order. Tests usually call Forget next, drive the proxy with Send or a direct plugin call, and
 * compare MediatorCalls with lists built by Call.
 */
#include "EfunRig.h"

#include "plugin/CQRVProxyPluginManager.h"
#include "qrvproxysdk/QRVProxyUtil.h"
#include "support/JvmFixture.h"
#include "support/LogCapture.h"

using QRVProxy::QRVProxyParams;
using QRVProxy::QRVProxyUtil;

namespace qrvtest {

// Recorded calls are matched against these class names, written with slashes as JNI takes them.
const char* const kEfunMediator = "sdk/proxy/android_efun/QRVProxyEfunSdkLibMediator";
const char* const kEfunaMediator = "sdk/proxy/android_efuna/QRVProxyefunaSdkLibMediator";

const char* const kServerId = "s-4";
const char* const kServerName = "sn-4";
const char* const kRoleId = "r-4";
const char* const kRoleName = "rn-4";
const char* const kRoleLevel = "rl-4";

// The first two ids share one mediator and delegate, so a loop over the table runs the Efun class
// twice and efuna once.
const EfunTwin kEfunTwins[3] = {
    {"efun_ios", kEfunMediator, "CQRVProxyEfunPlatformDelegate"},
    {"efun_android", kEfunMediator, "CQRVProxyEfunPlatformDelegate"},
    {"efun_androida", kEfunaMediator, "CQRVProxyefunaPlatformDelegate"},
};

namespace {

const char* const kOrderReply = R"({"code":"0","obj":"ord-1","msg":"m","ext":{}})";

}  // namespace

void EfunRig::Start(const std::string& plugins, const std::string& trackLevel,
                    const std::vector<std::string>& initialised)
{
    Restart(kOrderReply);
    // Placed between restart and boot: leftovers are dropped, while the mediator's "<init>" and
    // the first Init calls stay visible to tests.
    Forget();
    ProxyRig::Boot(plugins);
    Player player;
    player.serverId = kServerId;
    player.serverName = kServerName;
    player.roleId = kRoleId;
    player.roleName = kRoleName;
    player.roleLevel = kRoleLevel;
    player.passport.clear();
    SetPlayer(player);
    for (const std::string& id : initialised.empty() ? PluginIds(plugins) : initialised)
        QRVProxyUtil::InitPlugins(InitParams(id, trackLevel));
}

QRVProxyParams EfunRig::InitParams(const std::string& id, const std::string& trackLevel)
{
    QRVProxyParams params;
    params.AddParam("PluginName", id);
    params.AddParam("efun_track_level", trackLevel);
    return params;
}

QRVProxy::CQRVProxyPlugin* EfunRig::Plugin(const std::string& id)
{
    // Gives null for an id that is not registered, so callers assert before using the result.
    return QRVProxy::CQRVProxyPluginManager::Instance()->GetPlugin(id);
}

void EfunRig::Send(const std::string& event, const Pairs& pairs)
{
    // This Send hides the base class's, so the call has to be qualified to reach it.
    ProxyRig::Send(event, Params(pairs));
}

void EfunRig::NativeShareResult()
{
    JNIEnv* env = Jvm::Env();
    jclass cls = Jvm::FindClass("base/proxy/QRVProxyJniMethod");
    // A failed ASSERT returns from this helper alone; the calling test runs on.
    ASSERT_NE(cls, nullptr);
    jmethodID method = env->GetStaticMethodID(cls, "nativeShareResult", "()V");
    ASSERT_NE(method, nullptr);
    env->CallStaticVoidMethod(cls, method);
    ExpectNoPendingException(env);
    // Released by hand, since a local reference made outside a native method call otherwise lives
    // until the thread detaches.
    env->DeleteLocalRef(cls);
}

std::vector<JavaCall> EfunRig::MediatorCalls()
{
    // Calls to other Java classes are left out, so tests can compare whole lists in order.
    std::vector<JavaCall> calls;
    for (JavaCall& call : JavaRecorder::Calls())
        if (call.cls == kEfunMediator || call.cls == kEfunaMediator)
            calls.push_back(std::move(call));
    return calls;
}

JavaCall EfunRig::Call(const char* mediator, const std::string& method, std::vector<std::string> args)
{
    return {mediator, method, std::move(args)};
}

void EfunRig::Forget()
{
    // Bridge events and requested URLs are not touched here.
    JavaRecorder::Clear();
    ClearLog();
}

}  // namespace qrvtest

/*
 * Boots a fresh proxy for the Funmobi tests and compares what reaches the Java mediator. Start
 * runs restart, boot, player data and plugin initialisation in that order, and leaves the
 * resulting calls recorded, so tests that don't want them clear the recorder afterwards.
 */
#include "FunmobiRig.h"

#include "plugin/CQRVProxyPluginManager.h"
#include "qrvproxysdk/QRVProxyUtil.h"
#include "support/JvmFixture.h"
#include "support/LogCapture.h"

using QRVProxy::QRVProxyParams;
using QRVProxy::QRVProxyUtil;

namespace qrvtest {

const char* const kFunmobiMediator = "sdk/proxy/android_funmobi/QRVProxyFunmobiSdkLibMediator";

namespace {

// Listed in the order in which Java receives the values, though parameters are looked up by key.
const char* const kInitKeys[] = {
    "funmobi_login_url",      "funmobi_login_account", "funmobi_login_password", "funmobi_login_channel",
    "funmobi_sku_gas",        "funmobi_rc_request",    "funmobi_is_googleplay",  "funmobi_iab_public_key",
    "funmobi_track_id",       "funmobi_track_key",
};

}  // namespace

void FunmobiRig::SetUp()
{
    ProxyRig::SetUp();
    // These texts must stay in step with InitParams, which builds each value as "v-" plus its key.
    for (const char* secret : {"v-funmobi_login_password", "v-funmobi_iab_public_key", "v-funmobi_track_key"})
        RegisterSecret(secret);
}

void FunmobiRig::Start(const std::string& plugins, int orientation)
{
    Restart();
    ProxyRig::Boot(plugins, ProxyBoot().Orientation(orientation));
    Player player;
    // Fields not cleared keep Player's defaults, which the payment test expects to see in Java.
    player.serverName.clear();
    player.roleLevel.clear();
    player.passport.clear();
    SetPlayer(player);
    for (const std::string& id : PluginIds(plugins)) QRVProxyUtil::InitPlugins(InitParams(id));
}

QRVProxyParams FunmobiRig::InitParams(const std::string& id)
{
    QRVProxyParams params;
    params.AddParam("PluginName", id);
    // A different value for each key makes swapped arguments visible: "funmobi_track_id" becomes
    // "v-funmobi_track_id".
    for (const char* key : kInitKeys) params.AddParam(key, std::string("v-") + key);
    return params;
}

QRVProxy::CQRVProxyPluginFunmobi* FunmobiRig::Plugin(const std::string& id)
{
    // Null both for an unregistered id and for a plugin of another class, so a non-null result
    // also proves the type.
    return dynamic_cast<QRVProxy::CQRVProxyPluginFunmobi*>(Manager()->GetPlugin(id));
}

void FunmobiRig::Send(const std::string& event, const std::vector<std::pair<std::string, std::string>>& pairs)
{
    ProxyRig::Send(event, Params(pairs));
}

std::vector<JavaCall> FunmobiRig::MediatorCalls()
{
    return CallsOf(kFunmobiMediator);
}

JavaCall FunmobiRig::Call(const std::string& method, std::vector<std::string> args)
{
    return {kFunmobiMediator, method, std::move(args)};
}

}  // namespace qrvtest

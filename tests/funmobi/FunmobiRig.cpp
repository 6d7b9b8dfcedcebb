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

const char* const kInitKeys[] = {
    "funmobi_login_url",      "funmobi_login_account", "funmobi_login_password", "funmobi_login_channel",
    "funmobi_sku_gas",        "funmobi_rc_request",    "funmobi_is_googleplay",  "funmobi_iab_public_key",
    "funmobi_track_id",       "funmobi_track_key",
};

std::vector<std::string> s_vecUrls;

bool Transfer(const std::string&, const std::string& url, std::string& reply)
{
    s_vecUrls.push_back(url);
    reply.clear();
    return true;
}

void Fresh()
{
    QRVProxyUtil::SetLogoutFromGame(false);
    QRVProxyUtil::DestroyProxy();
    s_vecUrls.clear();
}

}  // namespace

void FunmobiRig::SetUp()
{
    Jvm::Env();
    Fresh();
    for (const char* secret : {"v-funmobi_login_password", "v-funmobi_iab_public_key", "v-funmobi_track_key"})
        RegisterSecret(secret);
}

void FunmobiRig::TearDown()
{
    Fresh();
    ExpectNoPendingException(Jvm::Env());
}

void FunmobiRig::Start(const std::string& plugins, int orientation)
{
    Fresh();
    m_bridge.m_vecEvents.clear();
    const std::string channel = plugins.substr(0, plugins.find(','));
    QRVProxyUtil::InitProxy("srv", "push", "app", "", "svc", "d", "m", "x", "1.0", channel, plugins, &m_bridge,
                            &Transfer, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            static_cast<QRVProxy::DeviceOrientation>(orientation));
    QRVProxyUtil::SetServerID("s-9");
    QRVProxyUtil::SetRoleID("r-9");
    QRVProxyUtil::SetRoleName("rn-9");
    for (std::size_t begin = 0; begin <= plugins.size();) {
        std::size_t end = plugins.find(',', begin);
        if (end == std::string::npos)
            end = plugins.size();
        QRVProxyUtil::InitPlugins(InitParams(plugins.substr(begin, end - begin)));
        begin = end + 1;
    }
}

QRVProxyParams FunmobiRig::InitParams(const std::string& id)
{
    QRVProxyParams params;
    params.AddParam("PluginName", id);
    for (const char* key : kInitKeys) params.AddParam(key, std::string("v-") + key);
    return params;
}

QRVProxy::CQRVProxyPluginFunmobi* FunmobiRig::Plugin(const std::string& id)
{
    return dynamic_cast<QRVProxy::CQRVProxyPluginFunmobi*>(QRVProxy::CQRVProxyPluginManager::Instance()->GetPlugin(id));
}

void FunmobiRig::Send(const std::string& event, const std::vector<std::pair<std::string, std::string>>& pairs)
{
    QRVProxyUtil::OnGameToProxyEvent(event, Params(pairs));
}

QRVProxyParams FunmobiRig::Params(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    QRVProxyParams params;
    for (const auto& [key, value] : pairs) params.AddParam(key, value);
    return params;
}

std::vector<JavaCall> FunmobiRig::MediatorCalls()
{
    std::vector<JavaCall> calls;
    for (auto& call : JavaRecorder::Calls())
        if (call.cls == kFunmobiMediator)
            calls.push_back(call);
    return calls;
}

JavaCall FunmobiRig::Call(const std::string& method, std::vector<std::string> args)
{
    return {kFunmobiMediator, method, std::move(args)};
}

std::vector<std::string>& FunmobiRig::Urls()
{
    return s_vecUrls;
}

}  // namespace qrvtest

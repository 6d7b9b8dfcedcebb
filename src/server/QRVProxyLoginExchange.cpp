// The "login.do" requests that let the game server verify a channel login.
// Every value is percent-encoded so that nothing a user or vendor chose can
// add or override a parameter.
#include <unistd.h>

#include "core/QRVProxyCore.h"
#include "core/QRVProxyGameThread.h"
#include "plugin/CQRVProxyPluginManager.h"
#include "plugin/QRVProxyDowncast.h"
#include "qrvproxysdk/QRVProxyConstants.h"
#include "qrvproxysdk/QRVProxyUtil.h"
#include "server/QRVProxyUrlText.h"

namespace QRVProxy {

namespace {

const std::string kLoginTypeFunmobi = "tw_funmobi_login";

bool IsMakerPlatform(const std::string& name)
{
    return name == kChannelZolAndroid || name == kChannelZolIos;
}

// "<server>/<app>/<service>/login.do?" + query; the server id parameter
// starts the query as sidPrefix ("&pSID=" or "pSID=").
std::string LoginUrl(const QRVProxyCore& core, const char* sidPrefix, const std::string& serverId,
                     const std::string& port, const std::string& word)
{
    return UrlWriter(256)
        .GameServer(core, "login.do?")
        .Param(sidPrefix, serverId)
        .Param("&pPort=", port)
        .Param("&pWord=", word)
        .Param("&pDevice=", core.Device())
        .Param("&pMac=", core.Mac())
        .Param("&pModel=", core.Model())
        .Param("&pVer=", core.Version())
        .Param("&pChannel=", core.Channel())
        .Text("&pExt=")
        .Take();
}

}  // namespace

void QRVProxyUtil::SendLoginMessage(const std::string& serverId, const std::string& loginType)
{
    return Guarded([&] {
        QRVProxyCore* core = Core();
        CQRVProxyPluginManager* manager = CQRVProxyPluginManager::Instance();

        IQRVProxyAccountPluginProtocol* account = nullptr;
        if (loginType == kLoginTypeFunmobi)
            account = As<IQRVProxyAccountPluginProtocol>(manager->GetPlugin(kChannelTwIosFunmobi));
        else
            account = manager->m_pAccountPlugin;
        auto* root = As<IQRVProxyPluginProtocol>(account);
        if (root == nullptr)
            return;

        const char* rootName = root->GetPluginName();
        if (core->AppName() == "ProxyM_cn_cn" && rootName != nullptr && IsMakerPlatform(rootName))
            sleep(1);  // the maker's platform needs a moment before its login can be verified

        auto* plugin = As<CQRVProxyPlugin>(account);
        if (plugin == nullptr)
            return;
        core->Log("SendLoginMessage!!!");
        core->Log(plugin->m_strPluginName);

        // The URL carries the login word, so it is never logged.
        const std::string url = LoginUrl(*core, "&pSID=", serverId, plugin->m_strPort, plugin->m_strWord);

        core->Log("SetLoginGameResponse ShowWaiting");
        core->ShowWaiting(true);
        if (core->HasNativeWaitingView()) {
            core->Log("HasShowWaitingFunc");
            core->GetStringAsync("conn_http_login", url);
        } else {
            core->Log("SetLoginGameResponse");
            std::string reply;
            core->GetStringSync("conn_http_login", url, reply);
            // The verification reply may carry the game's session token: only its size is logged.
            core->Log("SetLoginGameResponse reply bytes: " + std::to_string(reply.size()));
        }
    });
}

void QRVProxyUtil::QueryUserOpenId()
{
    return Guarded([&] {
        QRVProxyCore* core = Core();
        auto* plugin = As<CQRVProxyPlugin>(CQRVProxyPluginManager::Instance()->m_pAccountPlugin);
        if (plugin == nullptr)
            return;
        core->Log(plugin->m_strPluginName);
        if (!IsMakerPlatform(plugin->m_strPluginName))
            return;
        core->Log("query openId");
        core->GetStringAsync("conn_http_openid", LoginUrl(*core, "pSID=", "", plugin->m_strPort, plugin->m_strWord));
    });
}

}  // namespace QRVProxy

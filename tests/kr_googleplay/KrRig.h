// The Korean store plugin on the shared rig: a fresh proxy on "srv:8080"
// without a game bridge, the player data set, and the plugin initialised as
// the game initialises it.
#ifndef QRV_TESTS_KR_GOOGLEPLAY_KRRIG_H
#define QRV_TESTS_KR_GOOGLEPLAY_KRRIG_H

#include <string>
#include <vector>

#include "platforms/CQRVProxyPluginKr_Googleplay.h"
#include "qrvproxysdk/QRVProxyUtil.h"
#include "support/JavaRecorder.h"
#include "support/ProxyRig.h"

namespace qrvtest {

inline const char* const kKrMediator = "sdk/proxy/android_kr_googleplay/QRVProxyKr_GoogleplaySdkLibMediator";
inline const char* const kKrAppKey = "appkey-secret-3";
inline const char* const kKrOrderReply = R"({"code":"0","obj":"ord-1","msg":"ok"})";

class KrRig : public ProxyRig {
protected:
    void SetUp() override
    {
        ProxyRig::SetUp();
        Reply() = kKrOrderReply;
        RegisterSecret(kKrAppKey);
    }

    // Starts the proxy for the plugin list on the server with the given paths,
    // sets the player data and initialises every listed id with InitParams.
    static void Start(const std::string& plugins = "kr_googleplay", const std::string& appName = "app",
                      const std::string& servicePath = "svc", const std::string& serverAddr = "srv:8080")
    {
        ProxyBoot boot;
        boot.serverAddr = serverAddr;
        boot.appName = appName;
        boot.servicePath = servicePath;
        BootProxy("chan-kr", plugins, boot);
        Player player;
        player.serverName = player.roleId = player.roleName = player.roleLevel = "";
        SetPlayer(player);
        for (const std::string& id : Core()->Plugins()) QRVProxy::QRVProxyUtil::InitPlugins(InitParams(id));
    }

    // Start, then forget what Java, the host and the log saw so far.
    static void Ready(const std::string& plugins = "kr_googleplay", const std::string& appName = "app",
                      const std::string& servicePath = "svc", const std::string& serverAddr = "srv:8080")
    {
        Start(plugins, appName, servicePath, serverAddr);
        JavaRecorder::Clear();
        Urls().clear();
        ClearLog();
    }

    // "PluginName" and the twelve "kr_" keys, each "<key>-<tag>".
    static QRVProxy::QRVProxyParams InitParams(const std::string& id, const std::string& tag = "1")
    {
        QRVProxy::QRVProxyParams params;
        params.AddParam("PluginName", id);
        const std::vector<std::string> values = InitArgs(tag);
        for (std::size_t i = 0; i < values.size(); ++i) params.AddParam(kInitKeys[i], values[i]);
        return params;
    }

    // The "SendInitMessageToHandler" arguments InitParams gives.
    static std::vector<std::string> InitArgs(const std::string& tag = "1")
    {
        std::vector<std::string> args;
        for (const char* key : kInitKeys)
            args.push_back(std::string(key) == "kr_appkey" ? std::string(kKrAppKey) : std::string(key) + "-" + tag);
        return args;
    }

    static QRVProxy::CQRVProxyPluginKr_Googleplay* Plugin(const std::string& id = "kr_googleplay")
    {
        return dynamic_cast<QRVProxy::CQRVProxyPluginKr_Googleplay*>(Manager()->GetPlugin(id));
    }

    static JavaCall Java(const std::string& method, std::vector<std::string> args = {})
    {
        return JavaCall{kKrMediator, method, std::move(args)};
    }

    static std::vector<std::string>& Urls() { return RecordingHost::Urls(); }
    static std::string& Reply() { return RecordingHost::Reply(); }

private:
    static constexpr const char* kInitKeys[] = {"kr_appid",   "kr_appkey",    "kr_gameversion", "kr_account",
                                                "kr_binding", "kr_pay",       "kr_mkt",         "kr_push",
                                                "kr_notice",  "kr_analytics", "kr_cs",          "kr_liveoperation"};
};

}  // namespace qrvtest

#endif

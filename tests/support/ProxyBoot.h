// What every proxy test starts from: a host whose services record what the
// proxy asks of them, a bridge that records the game's events, the player
// the family tests play, and the one call that starts the proxy natively.
#ifndef QRV_TESTS_SUPPORT_PROXYBOOT_H
#define QRV_TESTS_SUPPORT_PROXYBOOT_H

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "qrvproxysdk/QRVProxyGameProxyBridge.h"
#include "qrvproxysdk/QRVProxyHostServices.h"

namespace qrvtest {

class RecordingBridge : public QRVProxy::QRVProxyGameProxyBridge {
public:
    void OnProxyToGameEvent(const std::string& event, const std::string& data) override
    {
        m_vecEvents.emplace_back(event, data);
    }

    // Each event as "<event>:<data>".
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const auto& [event, data] : m_vecEvents) lines.push_back(event + ":" + data);
        return lines;
    }

    std::vector<std::pair<std::string, std::string>> m_vecEvents;
};

// The host's services. The synchronous transfer records each URL and answers
// Reply(); the asynchronous one and the key-value writes record a step each
// ("async <connection> <url>", "write <key>=<value>"); reads come from Store().
struct RecordingHost {
    static std::vector<std::string>& Urls();
    static std::string& Reply();
    static std::vector<std::string>& Steps();
    static std::map<std::string, std::string>& Store();
    // Everything recorded forgotten, the reply empty.
    static void Clear();

    static bool Sync(const std::string& connName, const std::string& url, std::string& reply);
    static bool Async(const std::string& connName, const std::string& url);
    static void Write(const std::string& key, const std::string& value);
    static std::string Read(const std::string& key);
};

// How the proxy is started: the configuration texts, the orientation, the
// bridge and the host services. The defaults are the family tests' own: the
// recording host's synchronous transfer and nothing else.
struct ProxyBoot {
    std::string serverAddr = "srv";
    std::string pushAddr = "push";
    std::string appName = "app";
    std::string servicePath = "svc";
    std::string device = "d";
    std::string mac = "m";
    std::string model = "x";
    std::string version = "1.0";
    QRVProxy::DeviceOrientation orientation = QRVProxy::kDeviceOrientationSecond;
    QRVProxy::QRVProxyGameProxyBridge* bridge = nullptr;
    QRVProxy::GetStringSyncFunc getStringSync = &RecordingHost::Sync;
    QRVProxy::GetStringAsyncFunc getStringAsync = nullptr;
    QRVProxy::ShowWaitingFunc showWaiting = nullptr;
    QRVProxy::ShowTextFunc showNotification = nullptr;
    QRVProxy::ShowTextFunc showErrorBox = nullptr;
    QRVProxy::WriteValueFunc writeValue = nullptr;
    QRVProxy::ReadValueFunc readValue = nullptr;
    QRVProxy::ShowTextFunc handleGameLogin = nullptr;

    // clang-format off
    ProxyBoot& Orientation(int value) { orientation = static_cast<QRVProxy::DeviceOrientation>(value); return *this; }
    ProxyBoot& Bridge(QRVProxy::QRVProxyGameProxyBridge* value) { bridge = value; return *this; }
    // No host service at all.
    ProxyBoot& NoHost() { getStringSync = nullptr; return *this; }
    // The recording host's asynchronous transfer and key-value store too.
    ProxyBoot& RecordedStore()
    {
        getStringAsync = &RecordingHost::Async; writeValue = &RecordingHost::Write; readValue = &RecordingHost::Read;
        return *this;
    }
    // clang-format on
};

// QRVProxyUtil::InitProxy for the channel and the comma-separated plugin list.
void BootProxy(const std::string& channel, const std::string& plugins, const ProxyBoot& boot = ProxyBoot());

// The player the family tests play.
struct Player {
    std::string serverId = "s-9";
    std::string serverName = "sn-9";
    std::string roleId = "r-9";
    std::string roleName = "rn-9";
    std::string roleLevel = "rl-9";
    std::string passport = "pp-9";
};

// Hands the player to the proxy as the game does; an empty text is not set.
void SetPlayer(const Player& player = Player());

// The ids of a comma-separated plugin list, in order.
std::vector<std::string> PluginIds(const std::string& plugins);

}  // namespace qrvtest

#endif

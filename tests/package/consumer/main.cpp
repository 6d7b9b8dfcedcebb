// Runs the README's integration against the installed library: a bridge
// derived across the library boundary receives the events, and the exported
// helpers answer. Exits non-zero with a line for each thing that failed.
#include <qrvproxysdk/QRVProxyBase64Util.h>
#include <qrvproxysdk/QRVProxyStringUtil.h>

#include <cstdio>
#include <typeinfo>
#include <utility>
#include <vector>

#include "readme_integration.inc"

// The host services the integration declares: a host without a game server.
bool GetStringSync(const std::string&, const std::string&, std::string& response)
{
    response.clear();
    return false;
}
bool GetStringAsync(const std::string&, const std::string&)
{
    return false;
}
void ShowWaiting(bool) {}
void ShowNotification(const std::string&) {}
void ShowErrorBox(const std::string&) {}
void WriteValue(const std::string&, const std::string&) {}
std::string ReadValue(const std::string&)
{
    return std::string();
}
void HandleGameLogin(const std::string&) {}

namespace {

int g_failures = 0;

void Expect(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "consumer: %s\n", what);
        ++g_failures;
    }
}

class RecordingBridge : public GameBridge {
public:
    void OnProxyToGameEvent(const std::string& event, const std::string& data) override
    {
        m_events.emplace_back(event, data);
        GameBridge::OnProxyToGameEvent(event, data);
    }
    std::vector<std::pair<std::string, std::string>> m_events;
};

}  // namespace

int main()
{
    Expect(QRVProxyUtil::GetSdkVersion() == QRV_PACKAGE_VERSION, "the library's version is the package's");

    RecordingBridge bridge;
    QRVProxyGameProxyBridge* base = &bridge;
    Expect(dynamic_cast<GameBridge*>(base) == &bridge, "the bridge's type information crosses the boundary");

    StartProxy(bridge);
    // The library calls the game's override, and the game's reaction (a
    // second "event_login") runs through the library again.
    QRVProxyUtil::OnProxyToGameEvent(kEventLoginFinish, "");
    const std::pair<std::string, std::string> loginFinish(kEventLoginFinish, "");
    Expect(bridge.m_events == std::vector<std::pair<std::string, std::string>>{loginFinish},
           "an event for the game reaches the game's bridge once");
    Expect(QRVProxyUtil::GetPluginList() == std::vector<std::string>{kChannelZolAndroidXiaomi},
           "the plugin list is the one initialised");
    // Without Java the channel has no pay method to call: the pay is refused
    // before any order, and the game hears why.
    BuyGems();
    Expect(bridge.m_events.size() == 2 && bridge.m_events.back().first == kEventPayRefused,
           "a payment that cannot reach Java is refused");

    QRVProxyParams* params = QRVProxyUtil::NewQRVProxyParams();
    params->AddParam(kParamServerId, "7");
    Expect(params->GetParam(kParamServerId) == "7" && params->GetParam("none").empty(), "parameter maps work");
    QRVProxyUtil::ReleaseQRVProxyParams(params);

    Expect(QRVProxyUtil::UrlEncode("a b&c") == "a+b%26c", "URL encoding");
    const unsigned char bytes[] = {'h', 'i'};
    Expect(QRVProxyBase64Util::Encode(bytes, 2) == "aGk=", "Base64 encoding");
    int number = 0;
    Expect(QRVProxyStringUtil::ParseString2Int("42", number) && number == 42, "number parsing");

    QRVProxyUtil::DestroyProxy();
    return g_failures == 0 ? 0 : 1;
}

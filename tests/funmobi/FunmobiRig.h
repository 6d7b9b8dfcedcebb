// The Funmobi plugin on the real JVM: a fresh proxy started natively with the
// plugins listed, a synchronous transfer that records every URL, a bridge that
// records the game's events and the player data the payment sends.
#ifndef QRV_TESTS_FUNMOBI_FUNMOBIRIG_H
#define QRV_TESTS_FUNMOBI_FUNMOBIRIG_H

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platforms/CQRVProxyPluginFunmobi.h"
#include "qrvproxysdk/QRVProxyGameProxyBridge.h"
#include "qrvproxysdk/QRVProxyParams.h"
#include "support/JavaRecorder.h"

namespace qrvtest {

extern const char* const kFunmobiMediator;

class FunmobiRig : public testing::Test {
protected:
    class RecordingBridge : public QRVProxy::QRVProxyGameProxyBridge {
    public:
        void OnProxyToGameEvent(const std::string& event, const std::string& data) override
        {
            m_vecEvents.emplace_back(event, data);
        }

        std::vector<std::pair<std::string, std::string>> m_vecEvents;
    };

    void SetUp() override;
    void TearDown() override;

    // InitProxy with the comma-separated plugin list (the first id is the
    // channel), then InitPlugins for each with InitParams().
    void Start(const std::string& plugins, int orientation = 1);
    // The ten Funmobi Init keys, each set to "v-<key>", and "PluginName".
    static QRVProxy::QRVProxyParams InitParams(const std::string& id);
    static QRVProxy::CQRVProxyPluginFunmobi* Plugin(const std::string& id);

    static void Send(const std::string& event, const std::vector<std::pair<std::string, std::string>>& pairs = {});
    static QRVProxy::QRVProxyParams Params(const std::vector<std::pair<std::string, std::string>>& pairs);

    // The calls the Funmobi mediator recorded since the last Clear.
    static std::vector<JavaCall> MediatorCalls();
    static JavaCall Call(const std::string& method, std::vector<std::string> args = {});

    static std::vector<std::string>& Urls();

    RecordingBridge m_bridge;
};

}  // namespace qrvtest

#endif

// The Funmobi plugin on the shared rig: a fresh proxy started with the
// plugins listed, the player data the payment sends and the Init keys.
#ifndef QRV_TESTS_FUNMOBI_FUNMOBIRIG_H
#define QRV_TESTS_FUNMOBI_FUNMOBIRIG_H

#include <string>
#include <utility>
#include <vector>

#include "platforms/CQRVProxyPluginFunmobi.h"
#include "qrvproxysdk/QRVProxyParams.h"
#include "support/JavaRecorder.h"
#include "support/ProxyRig.h"

namespace qrvtest {

extern const char* const kFunmobiMediator;

class FunmobiRig : public ProxyRig {
protected:
    void SetUp() override;

    // InitProxy with the comma-separated plugin list (the first id is the
    // channel), then InitPlugins for each with InitParams().
    void Start(const std::string& plugins, int orientation = 1);
    // The ten Funmobi Init keys, each set to "v-<key>", and "PluginName".
    static QRVProxy::QRVProxyParams InitParams(const std::string& id);
    static QRVProxy::CQRVProxyPluginFunmobi* Plugin(const std::string& id);

    static void Send(const std::string& event, const std::vector<std::pair<std::string, std::string>>& pairs = {});

    // The calls the Funmobi mediator recorded since the last Clear.
    static std::vector<JavaCall> MediatorCalls();
    static JavaCall Call(const std::string& method, std::vector<std::string> args = {});

    static std::vector<std::string>& Urls() { return RecordingHost::Urls(); }
};

}  // namespace qrvtest

#endif

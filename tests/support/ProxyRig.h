// The base of every test that drives plugins on the real JVM: a fresh proxy
// before and after, the recording host and bridge cleared, and the test run
// inside its own JNI local frame. After the test the rig fails it when a
// Java exception is pending or a local reference the test made is left.
#ifndef QRV_TESTS_SUPPORT_PROXYRIG_H
#define QRV_TESTS_SUPPORT_PROXYRIG_H

#include <string>
#include <utility>
#include <vector>

#include "qrvproxysdk/QRVProxyParams.h"
#include "support/CoreFixture.h"
#include "support/JavaRecorder.h"
#include "support/ProxyBoot.h"

namespace qrvtest {

class ProxyRig : public CoreFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh proxy inside one test: the old one destroyed, the game online,
    // nothing recorded by the host or the bridge, and the host answering reply.
    void Restart(const std::string& reply = std::string());
    // BootProxy with this rig's bridge; the channel is the list's first id.
    void Boot(const std::string& plugins, ProxyBoot boot = ProxyBoot());
    // Boot, the default player set, then InitPlugins for each listed id.
    void Start(const std::string& plugins, const QRVProxy::QRVProxyParams& params = {},
               ProxyBoot boot = ProxyBoot());
    // InitPlugins with params and "PluginName" = id.
    static void InitPlugin(const std::string& id, QRVProxy::QRVProxyParams params = {});

    static void Send(const std::string& event, const QRVProxy::QRVProxyParams& params = {});
    static QRVProxy::QRVProxyParams Params(const std::vector<std::pair<std::string, std::string>>& pairs);
    // The calls of one mediator class, constructions included, in order.
    static std::vector<JavaCall> CallsOf(const std::string& cls);
    // True when every expected line was logged, in this order (others may come between).
    static bool LoggedInOrder(const std::vector<std::string>& expected);

    RecordingBridge m_bridge;
};

// How many local references made since the frame was pushed are still alive
// in the calling thread's frame; -1 when it cannot be told.
int LiveLocalRefsInFrame();

}  // namespace qrvtest

#endif

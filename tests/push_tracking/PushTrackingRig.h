// A fresh proxy on the real JVM whose host records its asynchronous
// transfers and key-value writes in one sequence and keeps a small store.
#ifndef QRV_TESTS_PUSH_TRACKING_PUSHTRACKINGRIG_H
#define QRV_TESTS_PUSH_TRACKING_PUSHTRACKINGRIG_H

#include <map>
#include <string>
#include <vector>

#include "support/CoreFixture.h"
#include "support/JavaRecorder.h"
#include "support/JvmFixture.h"

namespace qrvtest {

class PushTrackingRig : public CoreFixture {
protected:
    void SetUp() override
    {
        Jvm::Env();
        CoreFixture::SetUp();
        HostSteps().clear();
        Store().clear();
    }

    // "write <key>=<value>" and "async <connection> <url>", in order.
    static std::vector<std::string>& HostSteps()
    {
        static std::vector<std::string> steps;
        return steps;
    }

    static std::map<std::string, std::string>& Store()
    {
        static std::map<std::string, std::string> store;
        return store;
    }

    // Starts the proxy for the plugin list; withTransfer false leaves the
    // host without an asynchronous transfer.
    static void Start(const std::string& plugins, const std::string& pushAddr = "http://push.example:81",
                      const std::string& mac = "mac-1", bool withTransfer = true)
    {
        QRVProxy::QRVProxyUtil::InitProxy("srv", pushAddr, "app-p", "", "svc-s", "dev", mac, "model", "1.0", "chan",
                                          plugins, nullptr, nullptr, withTransfer ? &Async : nullptr, nullptr,
                                          nullptr, nullptr, &Write, &Read, nullptr, nullptr,
                                          QRVProxy::kDeviceOrientationFirst);
    }

    // One InitPlugins call naming the id, as the game makes it.
    static void InitPlugin(const std::string& id)
    {
        QRVProxy::QRVProxyParams params;
        params.AddParam("PluginName", id);
        QRVProxy::QRVProxyUtil::InitPlugins(params);
    }

private:
    static bool Async(const std::string& connName, const std::string& url)
    {
        HostSteps().push_back("async " + connName + " " + url);
        return true;
    }

    static void Write(const std::string& key, const std::string& value)
    {
        HostSteps().push_back("write " + key + "=" + value);
        Store()[key] = value;
    }

    static std::string Read(const std::string& key)
    {
        auto it = Store().find(key);
        return it != Store().end() ? it->second : std::string();
    }
};

}  // namespace qrvtest

#endif

// A fresh proxy on the shared rig whose host records its asynchronous
// transfers and key-value writes in one sequence and keeps a small store.
#ifndef QRV_TESTS_PUSH_TRACKING_PUSHTRACKINGRIG_H
#define QRV_TESTS_PUSH_TRACKING_PUSHTRACKINGRIG_H

#include <map>
#include <string>
#include <vector>

#include "support/JavaRecorder.h"
#include "support/ProxyRig.h"

namespace qrvtest {

class PushTrackingRig : public ProxyRig {
protected:
    // "write <key>=<value>" and "async <connection> <url>", in order.
    static std::vector<std::string>& HostSteps() { return RecordingHost::Steps(); }
    static std::map<std::string, std::string>& Store() { return RecordingHost::Store(); }

    // Starts the proxy for the plugin list; withTransfer false leaves the
    // host without an asynchronous transfer.
    static void Start(const std::string& plugins, const std::string& pushAddr = "http://push.example:81",
                      const std::string& mac = "mac-1", bool withTransfer = true)
    {
        ProxyBoot boot = ProxyBoot().NoHost().RecordedStore().Orientation(QRVProxy::kDeviceOrientationFirst);
        boot.pushAddr = pushAddr;
        boot.appName = "app-p";
        boot.servicePath = "svc-s";
        boot.device = "dev";
        boot.mac = mac;
        boot.model = "model";
        if (!withTransfer)
            boot.getStringAsync = nullptr;
        BootProxy("chan", plugins, boot);
    }
};

}  // namespace qrvtest

#endif

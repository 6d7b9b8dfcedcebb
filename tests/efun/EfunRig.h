// The Efun plugins on the shared rig: a fresh proxy started with the plugins
// listed, the player data the Java calls carry and the twins' mediators.
#ifndef QRV_TESTS_EFUN_EFUNRIG_H
#define QRV_TESTS_EFUN_EFUNRIG_H

#include <string>
#include <utility>
#include <vector>

#include "plugin/CQRVProxyPlugin.h"
#include "qrvproxysdk/QRVProxyParams.h"
#include "support/JavaRecorder.h"
#include "support/ProxyRig.h"

namespace qrvtest {

extern const char* const kEfunMediator;
extern const char* const kEfunaMediator;

// The player data Start sets.
extern const char* const kServerId;
extern const char* const kServerName;
extern const char* const kRoleId;
extern const char* const kRoleName;
extern const char* const kRoleLevel;

// One channel id and what its plugin is made of.
struct EfunTwin {
    const char* id;
    const char* mediator;
    const char* delegateName;
};

// "efun_ios", "efun_android" (the Efun plugin) and "efun_androida" (efuna).
extern const EfunTwin kEfunTwins[3];

using Pairs = std::vector<std::pair<std::string, std::string>>;

class EfunRig : public ProxyRig {
protected:
    // Forgets earlier calls; InitProxy with the comma-separated plugin list, the player data set,
    // then InitPlugins for each id in initialised (all of them when empty)
    // with "efun_track_level" = trackLevel. What that records is kept.
    void Start(const std::string& plugins, const std::string& trackLevel = "10",
               const std::vector<std::string>& initialised = {});
    static QRVProxy::QRVProxyParams InitParams(const std::string& id, const std::string& trackLevel);
    static QRVProxy::CQRVProxyPlugin* Plugin(const std::string& id);

    static void Send(const std::string& event, const Pairs& pairs = {});
    // Java's base.proxy.QRVProxyJniMethod.nativeShareResult(), as the app calls it.
    static void NativeShareResult();

    // What the Efun and efuna mediators recorded, in order.
    static std::vector<JavaCall> MediatorCalls();
    static JavaCall Call(const char* mediator, const std::string& method, std::vector<std::string> args = {});
    // Forgets the Java calls and log lines so far.
    static void Forget();

    static std::vector<std::string>& Urls() { return RecordingHost::Urls(); }
};

}  // namespace qrvtest

#endif

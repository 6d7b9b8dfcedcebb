// The share plugins on the shared rig: a fresh proxy whose bridge records
// the game's events; share plugins come from the factory as the game lists them.
#ifndef QRV_TESTS_SHARE_SHARERIG_H
#define QRV_TESTS_SHARE_SHARERIG_H

#include <initializer_list>
#include <string>
#include <utility>

#include "NativesFixture.h"
#include "qrvproxysdk/QRVProxyParams.h"
#include "support/JavaRecorder.h"

namespace qrvtest {

inline QRVProxy::QRVProxyParams Params(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    QRVProxy::QRVProxyParams params;
    for (const auto& entry : entries) params.AddParam(entry.first, entry.second);
    return params;
}

class ShareRig : public NativesFixture {
protected:
    // The proxy for a comma-separated plugin list; no plugin exists yet.
    void Start(const std::string& plugins) { InitWithPlugins(plugins, &m_bridge); }

    template <typename Plugin>
    static Plugin* PluginAs(const std::string& id)
    {
        return dynamic_cast<Plugin*>(Manager()->GetPlugin(id));
    }

    static void Share(const QRVProxy::QRVProxyParams& params)
    {
        QRVProxy::QRVProxyUtil::OnGameToProxyEvent("event_share", params);
    }

    // Java reporting the end of a share.
    void ShareResult() { Call("nativeShareResult", "()V"); }
};

}  // namespace qrvtest

#endif

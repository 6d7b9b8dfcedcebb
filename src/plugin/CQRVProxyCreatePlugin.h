// The factory: the one place that maps channel ids to plugin classes.
#ifndef QRVPROXY_PLUGIN_CQRVPROXYCREATEPLUGIN_H
#define QRVPROXY_PLUGIN_CQRVPROXYCREATEPLUGIN_H

#include <string>
#include <vector>

#include "core/CSingleT.h"
#include "plugin/QRVProxyPluginProtocols.h"

namespace QRVProxy {

class CQRVProxyCreatePlugin : public CSingleT<CQRVProxyCreatePlugin> {
public:
    virtual ~CQRVProxyCreatePlugin();

    // A new plugin for the id, owned by the caller, or null for an id that
    // names no plugin class.
    IQRVProxyPluginProtocol* CreatePlugin(const std::string& id);

    // The same without the factory's log lines, for a caller that only asks
    // about the plugin.
    static IQRVProxyPluginProtocol* NewPlugin(const std::string& id);
    // Every id that creates a plugin, in order.
    static std::vector<std::string> ChannelIds();
};

}  // namespace QRVProxy

#endif

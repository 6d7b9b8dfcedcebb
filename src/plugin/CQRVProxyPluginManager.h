// Owns every plugin, registered under its channel id, and keeps the current
// plugin of each protocol: the last registered plugin that implements it.
#ifndef QRVPROXY_PLUGIN_CQRVPROXYPLUGINMANAGER_H
#define QRVPROXY_PLUGIN_CQRVPROXYPLUGINMANAGER_H

#include <map>
#include <string>

#include "core/CSingleT.h"
#include "plugin/CQRVProxyPlugin.h"

namespace QRVProxy {

class CQRVProxyPluginManager : public CSingleT<CQRVProxyPluginManager> {
public:
    virtual ~CQRVProxyPluginManager();

    static void InitPluginsType();

    IQRVProxyPluginProtocol* CreatePlugin(const std::string& id);
    void SetPluginType(IQRVProxyPluginProtocol* plugin, const std::string& id);
    // A plugin already registered under the id is replaced and no longer owned.
    void AddPlugin(const std::string& id, CQRVProxyPlugin* plugin);
    CQRVProxyPlugin* GetPlugin(const std::string& id);
    void LoadPlugin();

    const char* GetAccPluginName();
    bool GetIsShowUserCenter();
    bool GetIsSDKLogin();
    bool IsSelfUpdate();
    void FinishTransaction(const std::string& transactionId);
    void SetInited(bool inited);
    bool GetInited();

    std::map<std::string, CQRVProxyPlugin*> m_mapPlugins;
    IQRVProxyIAPPluginProtocol* m_pIAPPlugin = nullptr;
    IQRVProxyBlogPluginProtocol* m_pBlogPlugin = nullptr;
    IQRVProxyAccountPluginProtocol* m_pAccountPlugin = nullptr;
    IQRVProxyADPluginProtocol* m_pADPlugin = nullptr;
    IQRVProxyQAPluginProtocol* m_pQAPlugin = nullptr;
    IQRVProxyMiscPluginProtocol* m_pMiscPlugin = nullptr;
    IQRVProxyStatisticPluginProtocol* m_pStatisticPlugin = nullptr;
    bool m_bInited = false;
};

// Name of the plugin behind a slot's interface, or null.
template <typename Protocol>
const char* PluginNameOf(Protocol* plugin)
{
    auto* base = dynamic_cast<CQRVProxyPlugin*>(plugin);
    return base != nullptr ? base->GetPluginName() : nullptr;
}

}  // namespace QRVProxy

#endif

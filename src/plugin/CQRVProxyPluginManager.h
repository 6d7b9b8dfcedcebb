// Owns every plugin, registered under its channel id, and keeps the current
// plugin of each protocol: the last registered plugin that implements it.
#ifndef QRVPROXY_PLUGIN_CQRVPROXYPLUGINMANAGER_H
#define QRVPROXY_PLUGIN_CQRVPROXYPLUGINMANAGER_H

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "core/CSingleT.h"
#include "plugin/CQRVProxyPlugin.h"
#include "plugin/QRVProxyDowncast.h"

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
    // For every position of the core's plugin list, where GetPlugin of its id
    // keeps its answer (a replaced plugin shows there), or null while the id is
    // not registered. Positions are looked up again only after new ids were
    // registered, so walking the list costs no map lookups.
    const std::vector<CQRVProxyPlugin* const*>& ListedPlugins();
    // The current payment plugin as the root protocol, or null. The cast made
    // when the plugin was registered is reused while the slot still holds it.
    IQRVProxyPluginProtocol* PaymentPluginRoot();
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

private:
    IQRVProxyIAPPluginProtocol* m_pRegisteredIAP = nullptr;
    IQRVProxyPluginProtocol* m_pRegisteredIAPRoot = nullptr;
    std::size_t m_nNewIds = 0;  // ids registered for the first time
    std::size_t m_nListedNewIds = 0;
    unsigned m_nListedRevision = 0;
    std::vector<CQRVProxyPlugin* const*> m_vecListed;
};

// Name of the plugin behind a slot's interface, or null.
template <typename Protocol>
const char* PluginNameOf(Protocol* plugin)
{
    auto* base = As<CQRVProxyPlugin>(plugin);
    return base != nullptr ? base->GetPluginName() : nullptr;
}

}  // namespace QRVProxy

#endif

#include "plugin/CQRVProxyPluginManager.h"

#include <set>

#include "core/QRVProxyCore.h"
#include "core/QRVProxyLog.h"
#include "platforms/CQRVProxyAppstorePlugin.h"
#include "plugin/CQRVProxyCreatePlugin.h"
#include "plugin/QRVProxyDowncast.h"
#include "qrvproxysdk/QRVProxyConstants.h"

namespace QRVProxy {

namespace {

std::set<std::string> s_setUserCenterPlugins;
std::set<std::string> s_setNonSdkLoginPlugins;

// A plugin without the protocol leaves the slot as it was, so the holder from an earlier
// registration stays current.
template <typename Protocol>
bool FillSlot(IQRVProxyPluginProtocol* plugin, Protocol*& slot)
{
    auto* protocol = As<Protocol>(plugin);
    if (protocol != nullptr)
        slot = protocol;
    return protocol != nullptr;
}

}  // namespace

CQRVProxyPluginManager::~CQRVProxyPluginManager()
{
    // Each entry is deleted, so one plugin object must not be registered under two ids.
    for (auto& entry : m_mapPlugins)
        delete entry.second;
    m_mapPlugins.clear();
}

void CQRVProxyPluginManager::InitPluginsType()
{
    s_setUserCenterPlugins.insert({kChannelZolIosPp, kChannelZolIosKy, kChannelZolIosItools, kChannelZolIosI4,
                                   kChannelZolAndroidEgame, kChannelZolAndroidYywan, kChannelZolAndroidHaima,
                                   kChannelZolIosIiapple, kChannelZolIosHaima2});
    s_setNonSdkLoginPlugins.insert({"tavix", kChannelAppstore, kChannelZolAndroidCoolpad, kChannelZolAndroidWostore,
                                    kChannelZolIosHaima, kChannelZolAndroidEgame, kChannelTwIosFunmobi,
                                    kChannelTwAndroidFunmobi});
}

IQRVProxyPluginProtocol* CQRVProxyPluginManager::CreatePlugin(const std::string& id)
{
    IQRVProxyPluginProtocol* plugin = CQRVProxyCreatePlugin::Instance()->CreatePlugin(id);
    if (plugin == nullptr) {
        AndroidLog("pPluginBase is null");
        return nullptr;
    }
    SetPluginType(plugin, id);
    return plugin;
}

void CQRVProxyPluginManager::SetPluginType(IQRVProxyPluginProtocol* plugin, const std::string& id)
{
    AndroidLog("SetPluginType==>", id);
    if (plugin == nullptr)
        return;
    if (auto* base = As<CQRVProxyPlugin>(plugin)) {
        base->SetPluginName(id);
        AddPlugin(id, base);
    }
    FillSlot(plugin, m_pAccountPlugin);
    FillSlot(plugin, m_pADPlugin);
    FillSlot(plugin, m_pBlogPlugin);
    FillSlot(plugin, m_pQAPlugin);
    // The root pointer is saved next to the slot value so that PaymentPluginRoot can skip the
    // cast.
    if (FillSlot(plugin, m_pIAPPlugin)) {
        m_pRegisteredIAP = m_pIAPPlugin;
        m_pRegisteredIAPRoot = plugin;
    }
    FillSlot(plugin, m_pMiscPlugin);
    FillSlot(plugin, m_pStatisticPlugin);
}

void CQRVProxyPluginManager::AddPlugin(const std::string& id, CQRVProxyPlugin* plugin)
{
    // Replacing a plugin does not raise the count: its map element keeps its address, so pointers
    // in m_vecListed show the new plugin without another lookup.
    auto inserted = m_mapPlugins.insert({id, plugin});
    if (inserted.second)
        ++m_nNewIds;
    else
        inserted.first->second = plugin;
}

CQRVProxyPlugin* CQRVProxyPluginManager::GetPlugin(const std::string& id)
{
    auto it = m_mapPlugins.find(id);
    return it == m_mapPlugins.end() ? nullptr : it->second;
}

const std::vector<CQRVProxyPlugin* const*>& CQRVProxyPluginManager::ListedPlugins()
{
    const QRVProxyCore* core = Core();
    const std::vector<std::string>& list = core->Plugins();
    const bool newList = m_nListedRevision != core->PluginListRevision() || m_vecListed.size() != list.size();
    if (newList) {
        m_vecListed.assign(list.size(), nullptr);
        m_nListedRevision = core->PluginListRevision();
    }
    // A map element stays where it is while others are added.
    if (newList || m_nListedNewIds != m_nNewIds) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (m_vecListed[i] != nullptr)
                continue;
            auto it = m_mapPlugins.find(list[i]);
            if (it != m_mapPlugins.end())
                m_vecListed[i] = &it->second;
        }
        m_nListedNewIds = m_nNewIds;
    }
    return m_vecListed;
}

IQRVProxyPluginProtocol* CQRVProxyPluginManager::PaymentPluginRoot()
{
    if (m_pIAPPlugin == nullptr)
        return nullptr;
    if (m_pIAPPlugin == m_pRegisteredIAP)
        return m_pRegisteredIAPRoot;
    // Reached when the slot no longer holds the plugin saved by SetPluginType; the saved root
    // would then belong to another plugin.
    return As<IQRVProxyPluginProtocol>(m_pIAPPlugin);
}

void CQRVProxyPluginManager::LoadPlugin()
{
    for (const auto& id : Core()->Plugins()) {
        AndroidLog("strPlugin = ", id);
        CreatePlugin(id);
    }
}

const char* CQRVProxyPluginManager::GetAccPluginName()
{
    if (m_pAccountPlugin != nullptr)
        return PluginNameOf(m_pAccountPlugin);
    if (m_pIAPPlugin != nullptr)
        return PluginNameOf(m_pIAPPlugin);
    return nullptr;
}

bool CQRVProxyPluginManager::GetIsShowUserCenter()
{
    const char* name = GetAccPluginName();
    return s_setUserCenterPlugins.count(name != nullptr ? name : "") != 0;
}

bool CQRVProxyPluginManager::GetIsSDKLogin()
{
    const char* accName = GetAccPluginName();
    // A null name must be replaced first, because a std::string cannot be built from a null
    // pointer.
    std::string name = accName != nullptr ? accName : "";
    AndroidLog("SDK Name:1 ", name);
    if (s_setNonSdkLoginPlugins.count(name) == 0)
        return true;
    AndroidLog("SDK Name: 2", name);
    return false;
}

bool CQRVProxyPluginManager::IsSelfUpdate()
{
    // One plugin that answers true is enough; with none registered the answer is false. The base
    // class answers true, so a plugin counts as self-updating unless it overrides this.
    for (auto& entry : m_mapPlugins)
        if (entry.second->IsSelfUpdate())
            return true;
    return false;
}

void CQRVProxyPluginManager::FinishTransaction(const std::string& transactionId)
{
    // Nothing happens unless the current payment plugin is the App Store one.
    if (auto* appstore = As<CQRVProxyAppstorePlugin>(m_pIAPPlugin))
        appstore->FinishTransaction(transactionId);
}

void CQRVProxyPluginManager::SetInited(bool inited)
{
    m_bInited = inited;
}

bool CQRVProxyPluginManager::GetInited()
{
    return m_bInited;
}

}  // namespace QRVProxy

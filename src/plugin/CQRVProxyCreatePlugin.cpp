/*
 * Turns a channel id into a new plugin object. Macro lists of plugin classes and their ids are
 * expanded into rows, and ChannelTable flattens them on first use into a map from id to creator
 * function. NewPlugin looks up that map and calls the creator; CreatePlugin adds logging around
 * it, and ChannelIds reads the keys. Supporting another id thus means extending a list, not the
 * lookup.
 */
#include "plugin/CQRVProxyCreatePlugin.h"

#include <map>
#include <vector>

#include "channels/QRVProxyAndroidChannels.h"
#include "channels/QRVProxyCarrierChannels.h"
#include "channels/QRVProxyEfunChannels.h"
#include "channels/QRVProxyIosChannels.h"
#include "core/QRVProxyCore.h"
#include "platforms/CQRVProxyAppstorePlugin.h"
#include "platforms/CQRVProxyBlogPluginQrvshareSdk.h"
#include "platforms/CQRVProxyBlogPluginShareSdk.h"
#include "platforms/CQRVProxyBlogPluginSina.h"
#include "platforms/CQRVProxyBlogPluginTencent.h"
#include "platforms/CQRVProxyBlogPluginUMeng.h"
#include "platforms/CQRVProxyPlugin3816.h"
#include "platforms/CQRVProxyPluginAdTracking.h"
#include "platforms/CQRVProxyPluginFacebook.h"
#include "platforms/CQRVProxyPluginFunmobi.h"
#include "platforms/CQRVProxyPluginHV.h"
#include "platforms/CQRVProxyPluginHV_TW.h"
#include "platforms/CQRVProxyPluginJPush.h"
#include "platforms/CQRVProxyPluginKr_Googleplay.h"
#include "platforms/CQRVProxyPluginWeixin.h"
#include "platforms/CQRVProxyPluginXGPush.h"
#include "plugin/QRVProxyPluginList.h"
#include "qrvproxysdk/QRVProxyConstants.h"

namespace QRVProxy {

namespace {

using PluginCreator = IQRVProxyPluginProtocol* (*)();

// Gives each class a plain function of one common type, so the table can hold creators without
// building a plugin.
template <typename Plugin>
IQRVProxyPluginProtocol* Create()
{
    return new Plugin();
}

struct FactoryRow {
    std::vector<const char*> ids;
    PluginCreator create;
};

// clang-format off
#define QRVPROXY_CHANNEL_ROW(Name, Protocols, ...) {{__VA_ARGS__}, &Create<CQRVProxyPlugin##Name>},
// Pastes the name onto CQRVProxyPlugin, so HV yields CQRVProxyPluginHV; the row macro below takes
// the full class name instead.
#define QRVPROXY_SPECIAL_ROW(Name, ...) {{__VA_ARGS__}, &Create<CQRVProxyPlugin##Name>},
#define QRVPROXY_PLUGIN_ROW(Class, ...) {{__VA_ARGS__}, &Create<Class>},
// clang-format on

// The lists' rows, one per class, as one row per channel id.
const std::map<std::string, PluginCreator>& ChannelTable()
{
    static const std::map<std::string, PluginCreator> table = [] {
        const FactoryRow rows[] = {
            QRVPROXY_PLAIN_CHANNELS(QRVPROXY_CHANNEL_ROW)
            QRVPROXY_SPECIAL_CHANNELS(QRVPROXY_SPECIAL_ROW)
            QRVPROXY_OTHER_PLUGINS(QRVPROXY_PLUGIN_ROW)
        };
        std::map<std::string, PluginCreator> byId;
        // A row with ids a and b becomes two entries with the same creator. emplace keeps the
        // entry already present, so for an id listed twice the earlier row wins.
        for (const FactoryRow& row : rows)
            for (const char* id : row.ids) byId.emplace(id, row.create);
        return byId;
    }();
    return table;
}

}  // namespace

CQRVProxyCreatePlugin::~CQRVProxyCreatePlugin() = default;

IQRVProxyPluginProtocol* CQRVProxyCreatePlugin::NewPlugin(const std::string& id)
{
    const auto& table = ChannelTable();
    auto it = table.find(id);
    return it != table.end() ? it->second() : nullptr;
}

std::vector<std::string> CQRVProxyCreatePlugin::ChannelIds()
{
    std::vector<std::string> ids;
    for (const auto& row : ChannelTable()) ids.push_back(row.first);
    return ids;
}

IQRVProxyPluginProtocol* CQRVProxyCreatePlugin::CreatePlugin(const std::string& id)
{
    QRVProxyCore* core = Core();
    core->Log("createplugin==>" + id);
    if (IQRVProxyPluginProtocol* plugin = NewPlugin(id))
        return plugin;
    // Should this id have no creator, null is returned without the not-found log line.
    if (id == kChannelZolAndroidSuning)
        return nullptr;
    core->Log("not find plugin " + id);
    return nullptr;
}

}  // namespace QRVProxy

#include "plugin/CQRVProxyCreatePlugin.h"

#include <map>

#include "core/QRVProxyConstants.h"
#include "core/QRVProxyCore.h"

namespace QRVProxy {

namespace {

using PluginCreator = IQRVProxyPluginProtocol* (*)();

template <typename Plugin>
IQRVProxyPluginProtocol* Create()
{
    return new Plugin();
}

// One row per channel id.
const std::map<std::string, PluginCreator>& ChannelTable()
{
    // clang-format off
    static const std::map<std::string, PluginCreator> table = {
    };
    // clang-format on
    return table;
}

}  // namespace

CQRVProxyCreatePlugin::~CQRVProxyCreatePlugin() = default;

IQRVProxyPluginProtocol* CQRVProxyCreatePlugin::CreatePlugin(const std::string& id)
{
    QRVProxyCore* core = CSingleT<QRVProxyCore>::Instance();
    core->Log("createplugin==>" + id);
    const auto& table = ChannelTable();
    auto it = table.find(id);
    if (it != table.end())
        return it->second();
    if (id == kChannelZolAndroidSuning)
        return nullptr;
    core->Log("not find plugin " + id);
    return nullptr;
}

}  // namespace QRVProxy

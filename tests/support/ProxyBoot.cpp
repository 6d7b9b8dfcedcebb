/*
 * Keeps the recording host's state in function-local statics, so its static service functions
 * share one set of records without an instance. The service functions add to those records or
 * answer from them, and Clear empties all four so one test's records do not reach the next.
 * BootProxy spreads a ProxyBoot over the arguments of InitProxy, and SetPlayer then passes the
 * player's texts on.
 */
#include "support/ProxyBoot.h"

#include "qrvproxysdk/QRVProxyUtil.h"

using QRVProxy::QRVProxyUtil;

namespace qrvtest {

std::vector<std::string>& RecordingHost::Urls()
{
    static std::vector<std::string> urls;
    return urls;
}

std::string& RecordingHost::Reply()
{
    static std::string reply;
    return reply;
}

std::vector<std::string>& RecordingHost::Steps()
{
    static std::vector<std::string> steps;
    return steps;
}

std::map<std::string, std::string>& RecordingHost::Store()
{
    static std::map<std::string, std::string> store;
    return store;
}

void RecordingHost::Clear()
{
    Urls().clear();
    Reply().clear();
    Steps().clear();
    Store().clear();
}

bool RecordingHost::Sync(const std::string&, const std::string& url, std::string& reply)
{
    Urls().push_back(url);
    // One canned reply serves every URL, and the transfer counts as successful even while that
    // reply is empty.
    reply = Reply();
    return true;
}

bool RecordingHost::Async(const std::string& connName, const std::string& url)
{
    Steps().push_back("async " + connName + " " + url);
    return true;
}

void RecordingHost::Write(const std::string& key, const std::string& value)
{
    Steps().push_back("write " + key + "=" + value);
    Store()[key] = value;
}

std::string RecordingHost::Read(const std::string& key)
{
    // Looking up with find keeps a read from adding the key; a missing key and a stored empty text
    // both read as "".
    auto it = Store().find(key);
    return it != Store().end() ? it->second : std::string();
}

void BootProxy(const std::string& channel, const std::string& plugins, const ProxyBoot& boot)
{
    QRVProxyUtil::InitProxy(boot.serverAddr, boot.pushAddr, boot.appName, "", boot.servicePath, boot.device, boot.mac,
                            boot.model, boot.version, channel, plugins, boot.bridge, boot.getStringSync,
                            boot.getStringAsync, boot.showWaiting, boot.showNotification, boot.showErrorBox,
                            boot.writeValue, boot.readValue, nullptr, boot.handleGameLogin, boot.orientation);
}

void SetPlayer(const Player& player)
{
    const std::pair<const std::string&, void (*)(const std::string&)> setters[] = {
        {player.serverId, &QRVProxyUtil::SetServerID},   {player.serverName, &QRVProxyUtil::SetServerName},
        {player.roleId, &QRVProxyUtil::SetRoleID},       {player.roleName, &QRVProxyUtil::SetRoleName},
        {player.roleLevel, &QRVProxyUtil::SetRoleLevel}, {player.passport, &QRVProxyUtil::SetPassport},
    };
    for (const auto& [value, set] : setters)
        if (!value.empty())
            set(value);
}

std::vector<std::string> PluginIds(const std::string& plugins)
{
    std::vector<std::string> ids;
    // The <= lets an empty last id through: "a," gives "a" and "", and an empty list gives one
    // empty id, so front() on the result is valid.
    for (std::size_t begin = 0; begin <= plugins.size();) {
        std::size_t end = plugins.find(',', begin);
        if (end == std::string::npos)
            end = plugins.size();
        ids.push_back(plugins.substr(begin, end - begin));
        begin = end + 1;
    }
    return ids;
}

}  // namespace qrvtest

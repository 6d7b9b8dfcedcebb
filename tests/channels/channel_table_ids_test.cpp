// channels.txt against the factory: a channel of the families it describes
// without a block, or a block for an id the factory does not make, fails here.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "ChannelTable.h"
#include "channels/QRVProxyChannelPlugin.h"
#include "plugin/CQRVProxyCreatePlugin.h"
#include "plugin/QRVProxyDowncast.h"

using QRVProxy::As;
using QRVProxy::CQRVProxyChannelPluginBase;
using QRVProxy::CQRVProxyCreatePlugin;
using QRVProxy::CQRVProxyPlugin;

namespace {

// Channel plugins with a mediator that have a test rig of their own.
const std::set<std::string> kOwnRigs = {"CQRVProxyPluginKr_Googleplay"};

// The factory's ids of the channel family's plugins that call a mediator
// (the Android channels, the carrier stores, the Efun twins), each with the
// plugin's class.
std::map<std::string, std::string> FactoryChannelClasses()
{
    std::map<std::string, std::string> classes;
    for (const std::string& id : CQRVProxyCreatePlugin::ChannelIds()) {
        std::unique_ptr<CQRVProxyPlugin> plugin(As<CQRVProxyPlugin>(CQRVProxyCreatePlugin::NewPlugin(id)));
        const auto* channel = As<CQRVProxyChannelPluginBase>(plugin.get());
        if (channel == nullptr || *channel->Facts().mediator == '\0' || kOwnRigs.count(channel->Facts().className))
            continue;
        classes[id] = channel->Facts().className;
    }
    return classes;
}

TEST(ChannelTableIds, AreTheFactorysChannelIdsEachWithItsClass)
{
    std::map<std::string, std::string> table;
    for (const qrvtest::ChannelMember& member : qrvtest::ChannelMembers()) {
        for (const std::string& id : member.ids) {
            EXPECT_TRUE(table.emplace(id, "CQRVProxyPlugin" + member.name).second) << id << " has two blocks";
        }
    }
    const std::map<std::string, std::string> factory = FactoryChannelClasses();
    ASSERT_FALSE(factory.empty());
    for (const auto& [id, className] : factory) {
        auto it = table.find(id);
        if (it == table.end())
            ADD_FAILURE() << id << " (" << className << ") has no block in channels.txt";
        else
            EXPECT_EQ(it->second, className) << "the block naming " << id;
    }
    for (const auto& [id, className] : table) {
        EXPECT_EQ(factory.count(id), 1u) << "the block " << className << " names " << id
                                         << ", which the factory does not make as a channel";
    }
}

}  // namespace

/*
 * Checks what a plugin gets without overriding anything: a single initialisation, its name and
 * debug flag, and the defaults of the bare interface for a class that does not derive from the
 * plugin base.
 */
#include <gmock/gmock.h>

#include "support/CoreFixture.h"

using namespace QRVProxy;
using testing::ElementsAre;

namespace {

class PluginBase : public qrvtest::CoreFixture {};

TEST_F(PluginBase, InitRunsOnceAndKeepsTheFirstParameters)
{
    qrvtest::BarePlugin plugin;
    plugin.SetPluginName(std::string("p"));
    QRVProxyParams first;
    first.AddParam("key", "first");
    QRVProxyParams second;
    second.AddParam("key", "second");
    plugin.Init(first);
    plugin.Init(second);
    EXPECT_TRUE(plugin.m_bInited);
    EXPECT_EQ(plugin.m_params.GetParam("key"), "first");
    // One entry for two Init calls: the second neither replaces the parameters nor sets the
    // delegate again.
    EXPECT_THAT(qrvtest::PluginCalls(), ElementsAre("p.SetPlatformDelegate()"));
    qrvtest::PluginCalls().clear();
}

TEST_F(PluginBase, NameIsSetOnlyThroughTheStringOverload)
{
    struct Plain : CQRVProxyPlugin {
    } plugin;
    ASSERT_NE(plugin.GetPluginName(), nullptr);
    EXPECT_STREQ(plugin.GetPluginName(), "");
    // Through the interface, a string literal reaches the overload that leaves the name alone.
    // This is why the other calls build a std::string explicitly.
    IQRVProxyPluginProtocol& root = plugin;
    root.SetPluginName("ignored");
    EXPECT_STREQ(plugin.GetPluginName(), "");
    plugin.SetPluginName(std::string("named"));
    EXPECT_STREQ(plugin.GetPluginName(), "named");
    EXPECT_TRUE(plugin.IsSelfUpdate());
    EXPECT_FALSE(plugin.GetDebugMode());
    plugin.SetDebugMode(true);
    EXPECT_TRUE(plugin.GetDebugMode());
}

TEST_F(PluginBase, InterfaceDefaultsForAClassOutsideThePluginBase)
{
    // Init is the one method such a class has to supply. Its name is then null, not the empty
    // string of the plugin base, so code that holds the interface must allow for null.
    struct Outsider : IQRVProxyPluginProtocol {
        void Init(const QRVProxyParams&) override {}
    } outsider;
    EXPECT_EQ(outsider.GetPluginName(), nullptr);
    EXPECT_FALSE(outsider.GetDebugMode());
}

}  // namespace

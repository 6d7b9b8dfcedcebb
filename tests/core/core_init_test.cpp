/*
 * Follows the core from its first use through initialisation and reset to its destruction. There
 * are two ways to initialise it: InitProxy takes C++ callbacks and a bridge, while InitLuaProxy
 * takes whole numbers that stand for Lua handlers. The tests act through the static calls of
 * QRVProxyUtil and then read the result from the core object behind them. That object is a single
 * shared instance, so several tests set a value first and initialise or reset afterwards, to show
 * what each step keeps and what it clears.
 */
#include <gmock/gmock.h>

#include "qrvproxysdk/QRVProxyGameProxyBridge.h"
#include "support/CoreFixture.h"

using namespace QRVProxy;
using testing::ElementsAre;

namespace {

class CoreInit : public qrvtest::CoreFixture {};

TEST_F(CoreInit, GettersBeforeInitAreEmptyAndCreateTheCore)
{
    // Has to come before any getter, since the first one creates the core.
    EXPECT_EQ(CSingleT<QRVProxyCore>::ms_pObject, nullptr);
    EXPECT_EQ(QRVProxyUtil::GetServerName(), "");
    EXPECT_NE(CSingleT<QRVProxyCore>::ms_pObject, nullptr);
    EXPECT_TRUE(qrvtest::LogHas(" QRVProxyCore init....."));
    EXPECT_STREQ(QRVProxyUtil::GetChannel(), "");
    EXPECT_FALSE(QRVProxyUtil::GetUseInner());
    EXPECT_FALSE(QRVProxyUtil::GetIsInReviewState());
    EXPECT_TRUE(QRVProxyUtil::GetPluginList().empty());
    EXPECT_EQ(QRVProxyUtil::GetPp(), "");
    EXPECT_EQ(QRVProxyUtil::GetTransactionIdentifer(), "");
    EXPECT_FALSE(QRVProxyUtil::IsAccountPluginLogin());
    EXPECT_FALSE(QRVProxyUtil::IsAccountPluginTry());
}

TEST_F(CoreInit, InitProxyStoresTheConfiguration)
{
    // Set before the initialisation, which fills in the configuration but leaves the role alone.
    QRVProxyUtil::SetRoleName("kept");
    QRVProxyUtil::InitProxy("srv:8080", "http://push", "app", "ignored", "svc", "dev", "mac", "model", "1.2", "chan",
                            "a,b,c", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, kDeviceOrientationSecond);
    QRVProxyCore* core = Core();
    EXPECT_EQ(core->ServerAddr(), "srv:8080");
    EXPECT_EQ(core->PushAddr(), "http://push");
    EXPECT_EQ(core->AppName(), "app");
    EXPECT_EQ(core->ServicePath(), "svc");
    EXPECT_EQ(core->Device(), "dev");
    EXPECT_EQ(core->Mac(), "mac");
    EXPECT_EQ(core->Model(), "model");
    EXPECT_EQ(core->Version(), "1.2");
    EXPECT_EQ(core->Channel(), "chan");
    EXPECT_EQ(core->Orientation(), kDeviceOrientationSecond);
    EXPECT_EQ(core->RoleName(), "kept");
    EXPECT_THAT(QRVProxyUtil::GetPluginList(), ElementsAre("a", "b", "c"));
    EXPECT_NE(core->Bridge(), nullptr);
    EXPECT_TRUE(qrvtest::LogHas("QRVProxyCore::Init channel = chan"));

    const char* first = QRVProxyUtil::GetChannel();
    EXPECT_STREQ(first, "chan");
    EXPECT_STREQ(QRVProxyUtil::GetChannel(), "chan");
}

// A list with n commas gives n + 1 ids. The empty list therefore gives one empty id, not none, and
// a trailing comma adds an empty id at the end.
TEST_F(CoreInit, PluginListKeepsEveryPieceBetweenCommas)
{
    const struct {
        const char* list;
        std::vector<std::string> ids;
    } cases[] = {
        {"", {""}},
        {"one", {"one"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {",a", {"", "a"}},
    };
    for (const auto& c : cases) {
        // The core is the same throughout the loop, so this also shows that a new initialisation
        // replaces the plugin list instead of adding to it.
        InitWithPlugins(c.list);
        EXPECT_EQ(QRVProxyUtil::GetPluginList(), c.ids) << "list '" << c.list << "'";
    }
}

TEST_F(CoreInit, NullBridgeGetsADefaultOneAndAGivenBridgeIsKept)
{
    InitWithPlugins("a");
    QRVProxyGameProxyBridge* first = Core()->Bridge();
    ASSERT_NE(first, nullptr);
    // 0 means that no Lua handler is set: the default bridge exists but has no route to Lua yet.
    EXPECT_EQ(first->m_nfnOnProxyToGameEvent, 0);

    InitWithPlugins("a");
    EXPECT_NE(Core()->Bridge(), nullptr);

    QRVProxyGameProxyBridge own;
    InitWithPlugins("a", &own);
    EXPECT_EQ(Core()->Bridge(), &own);

    // A Lua initialisation keeps the bridge in place and only sets its handler.
    QRVProxyUtil::InitLuaProxy("s", "p", "a", "", "v", "d", "m", "x", "1", "c", "a", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_EQ(Core()->Bridge(), &own);
    // The call passes the orientation 0 and then the handlers 1 to 9; the seventh belongs to the
    // bridge, the others to the core.
    EXPECT_EQ(own.m_nfnOnProxyToGameEvent, 7);
    // The bridge is a local of this test, so the core must let go of it before it is destroyed at
    // the closing brace.
    Core()->ForgetBridge();
}

TEST_F(CoreInit, InitProxyClearsTheFlagsAndInitLuaProxyKeepsThem)
{
    QRVProxyUtil::SetUseInner(true);
    QRVProxyUtil::SetIsInReviewState(true);
    InitWithPlugins("a");
    EXPECT_FALSE(QRVProxyUtil::GetUseInner());
    EXPECT_FALSE(QRVProxyUtil::GetIsInReviewState());

    // Set again because the InitProxy above has just cleared both.
    QRVProxyUtil::SetUseInner(true);
    QRVProxyUtil::SetIsInReviewState(true);
    QRVProxyUtil::InitLuaProxy("s", "p", "a", "", "v", "d", "m", "x", "1", "c", "a", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(QRVProxyUtil::GetUseInner());
    EXPECT_TRUE(QRVProxyUtil::GetIsInReviewState());
}

TEST_F(CoreInit, InitLuaProxyStoresTheHandlersInOrder)
{
    // The handlers are all plain integers, so two of them swapped would still compile. A different
    // number for each position makes such a swap visible below.
    QRVProxyUtil::InitLuaProxy("s", "p", "a", "", "v", "d", "m", "x", "1", "c", "a,b", 1, 11, 12, 13, 14, 15, 16, 17,
                               18, 19);
    QRVProxyCore* core = Core();
    EXPECT_EQ(core->m_lua.getStringSync, 11);
    EXPECT_EQ(core->m_lua.getStringAsync, 12);
    EXPECT_EQ(core->m_lua.waitingView, 13);
    EXPECT_EQ(core->m_lua.showNotification, 14);
    EXPECT_EQ(core->m_lua.showErrorBox, 15);
    EXPECT_EQ(core->Bridge()->m_nfnOnProxyToGameEvent, 17);
    EXPECT_EQ(core->m_lua.writeValue, 18);
    EXPECT_EQ(core->m_lua.readValue, 19);
    // The number 1 that comes before the handlers is the orientation.
    EXPECT_EQ(core->Orientation(), kDeviceOrientationSecond);
    EXPECT_EQ(core->ServerAddr(), "s");
    EXPECT_THAT(QRVProxyUtil::GetPluginList(), ElementsAre("a", "b"));
    EXPECT_TRUE(qrvtest::LogHas("m_nfnGetStringSyncFunc = 11"));
}

TEST_F(CoreInit, IsInitedWalksThePluginListInOrder)
{
    EXPECT_FALSE(Core()->IsInited());
    EXPECT_THAT(qrvtest::LogTexts(), testing::Contains("has no plugin"));

    // The empty list yields one plugin with an empty id, which is looked up and not found. That is
    // a different path from the one above, where there was no list at all.
    InitWithPlugins("");
    qrvtest::ClearLog();
    EXPECT_FALSE(Core()->IsInited());
    EXPECT_THAT(qrvtest::LogTexts(), ElementsAre("plugin ", "plugin is null"));

    InitWithPlugins("first,second");
    auto* first = Register<qrvtest::BarePlugin>("first");
    auto* second = Register<qrvtest::BarePlugin>("second");
    // Only the first is initialised. The walk passes it, reaches the second and answers false; the
    // result is true only once every listed plugin has been initialised.
    first->Init(QRVProxyParams());
    qrvtest::ClearLog();
    EXPECT_FALSE(Core()->IsInited());
    EXPECT_THAT(qrvtest::LogTexts(),
                ElementsAre("plugin first", "plugin is inited", "plugin second", "plugin is no inited"));

    second->Init(QRVProxyParams());
    EXPECT_TRUE(Core()->IsInited());
}

TEST_F(CoreInit, ResetClearsTheLuaRouteButKeepsTheStore)
{
    QRVProxyUtil::InitLuaProxy("s", "p", "a", "", "v", "d", "m", "x", "1", "c", "a", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9);
    qrvtest::ClearLog();
    QRVProxyUtil::Reset();
    QRVProxyCore* core = Core();
    EXPECT_EQ(core->Bridge()->m_nfnOnProxyToGameEvent, 0);
    EXPECT_EQ(core->m_lua.getStringSync, 0);
    EXPECT_EQ(core->m_lua.getStringAsync, 0);
    EXPECT_EQ(core->m_lua.waitingView, 0);
    EXPECT_EQ(core->m_lua.showNotification, 0);
    EXPECT_EQ(core->m_lua.showErrorBox, 0);
    // The two store handlers outlast the reset, so values can still be read and written through
    // Lua afterwards.
    EXPECT_EQ(core->m_lua.writeValue, 8);
    EXPECT_EQ(core->m_lua.readValue, 9);
    // The logout flag is false here, which selects this text. With the flag set, the second reset
    // below logs the other one.
    EXPECT_THAT(qrvtest::LogTexts(), ElementsAre("Logout from sdk"));

    // Without a Java VM the mediators cannot be cleared; the reset still completes.
    QRVProxyUtil::SetLogoutFromGame(true);
    qrvtest::ClearLog();
    QRVProxyUtil::Reset();
    // The flag counts for one reset only and is taken back by it.
    EXPECT_FALSE(QRVProxyUtil::GetLogoutFromGame());
    EXPECT_THAT(qrvtest::LogTexts(), ElementsAre("Logout from game"));
}

TEST_F(CoreInit, DestroyProxyDeletesCoreAndPluginsButStartsAfresh)
{
    InitWithPlugins("acc");
    Register<qrvtest::AccountPlugin>("acc");
    qrvtest::ClearLog();
    QRVProxyUtil::DestroyProxy();
    EXPECT_EQ(CSingleT<QRVProxyCore>::ms_pObject, nullptr);
    EXPECT_EQ(CQRVProxyPluginManager::ms_pObject, nullptr);
    // The core's destructor logs first, and the line that Reset writes follows it, so the reset
    // work is done while the core is being destroyed.
    EXPECT_THAT(qrvtest::LogTexts(), ElementsAre("~QRVProxyCore().....", "Logout from sdk"));
    EXPECT_THAT(qrvtest::PluginCalls(), ElementsAre("acc.Destroyed()"));

    // Reading the list creates a new core, which has none of the old configuration.
    EXPECT_TRUE(QRVProxyUtil::GetPluginList().empty());
    // The account plugin was deleted with the old manager, so the new one must not point to it.
    EXPECT_EQ(Manager()->m_pAccountPlugin, nullptr);
}

}  // namespace

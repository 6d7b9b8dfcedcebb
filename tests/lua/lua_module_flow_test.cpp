// A Lua game driving the proxy through the module: initialisation with Lua
// handlers, events both ways, the game-server exchanges and the lifecycle.
#include <gmock/gmock.h>
#include <tolua++.h>

#include <string>

#include "LuaModuleFixture.h"
#include "core/QRVProxyLog.h"
#include "qrvproxysdk/QRVProxyGameProxyBridge.h"

using namespace QRVProxy;
using qrvtest::LuaErrorLines;
using qrvtest::LuaStackGuard;
using qrvtest::Proxy;
using testing::HasSubstr;

namespace {

class LuaModuleFlow : public qrvtest::LuaModuleFixture {
protected:
    // True when ref is a registry reference to the global function name.
    bool RefersTo(int ref, const char* name)
    {
        // Pushes the referenced value and then the global, and compares them by identity, so a
        // different function that behaves the same does not match. The function check stops two
        // nils from counting as equal, and id 0 is refused because it means no handler. Both
        // values are popped again.
        lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
        lua_getglobal(L, name);
        const bool same = ref != 0 && lua_isfunction(L, -1) && lua_rawequal(L, -1, -2);
        lua_pop(L, 2);
        return same;
    }

    // A host whose synchronous transfer records its request and answers
    // with an order reply.
    void InitWithRecordingTransfer()
    {
        // The reply's "obj" is the order id that callers get back. The connection name and URL are
        // kept in the globals seen_conn and seen_url for the tests to read. "0, sync" gives the
        // orientation and the first handler; the rest are left out.
        Script(R"(
            function sync(conn, url) seen_conn = conn seen_url = url return '{"code":"0","obj":"S-1"}' end
        )" + InitCall("0, sync"));
    }
};

TEST_F(LuaModuleFlow, InitLuaProxyPassesStringsOrientationAndHandlersInOrder)
{
    Script(R"(
        for i = 1, 9 do _G["h" .. i] = function() end end
        QRVProxyUtil:InitLuaProxy("srv", "push", "app", "unused", "svc", "dev", "mac", "model", 12, "chan", "a,b",
                                  1.9, h1, h2, h3, h4, h5, h6, h7, h8, h9)
    )");
    QRVProxyCore* core = Proxy::Core();
    EXPECT_EQ(core->ServerAddr(), "srv");
    EXPECT_EQ(core->PushAddr(), "push");
    EXPECT_EQ(core->AppName(), "app");
    EXPECT_EQ(core->ServicePath(), "svc");
    EXPECT_EQ(core->Device(), "dev");
    EXPECT_EQ(core->Mac(), "mac");
    EXPECT_EQ(core->Model(), "model");
    EXPECT_EQ(core->Version(), "12");
    EXPECT_EQ(core->Channel(), "chan");
    EXPECT_THAT(core->Plugins(), testing::ElementsAre("a", "b"));
    EXPECT_EQ(core->Orientation(), kDeviceOrientationSecond);  // 1.9 truncated

    ASSERT_NE(core->Bridge(), nullptr);
    EXPECT_TRUE(RefersTo(core->m_lua.getStringSync, "h1"));
    EXPECT_TRUE(RefersTo(core->m_lua.getStringAsync, "h2"));
    EXPECT_TRUE(RefersTo(core->m_lua.waitingView, "h3"));
    EXPECT_TRUE(RefersTo(core->m_lua.showNotification, "h4"));
    EXPECT_TRUE(RefersTo(core->m_lua.showErrorBox, "h5"));
    EXPECT_TRUE(RefersTo(core->Bridge()->m_nfnOnProxyToGameEvent, "h7"));
    EXPECT_TRUE(RefersTo(core->m_lua.writeValue, "h8"));
    EXPECT_TRUE(RefersTo(core->m_lua.readValue, "h9"));
}

TEST_F(LuaModuleFlow, NonFunctionHandlersBecomeHandlerIdZero)
{
    Script(InitCall("-0.5, 5, 'sync', {}, true, false, nil, io.stdout, coroutine.create(print)"));
    QRVProxyCore* core = Proxy::Core();
    EXPECT_EQ(core->Orientation(), kDeviceOrientationFirst);
    for (int handler : {core->m_lua.getStringSync, core->m_lua.getStringAsync, core->m_lua.waitingView,
                        core->m_lua.showNotification, core->m_lua.showErrorBox, core->m_lua.writeValue,
                        core->m_lua.readValue, core->Bridge()->m_nfnOnProxyToGameEvent})
        EXPECT_EQ(handler, 0);
}

// Sends an event from C++ and expects the Lua handler to receive its name and data as two
// arguments.
TEST_F(LuaModuleFlow, LuaEventHandlerReceivesEventsForTheGame)
{
    Script(InitCall("0, nil, nil, nil, nil, nil, nil, function(e, d) got_event = e got_data = d end"));
    QRVProxyUtil::OnProxyToGameEvent("event_login_finish", "acc");
    EXPECT_EQ(Global("got_event"), "event_login_finish");
    EXPECT_EQ(Global("got_data"), "acc");
    // Delivering an event must leave nothing behind on the game's stack, or it would grow with
    // every event.
    EXPECT_EQ(lua_gettop(L), 0);
}

// The handler raises while the game's own script is still running, inside InitPluginsLua. The
// error must end at the event call: it is logged, and the script goes on to its next line.
TEST_F(LuaModuleFlow, FailingEventHandlerIsLoggedOnceAndNeverReachesTheScript)
{
    // Marked as initialised beforehand so that the event goes out during the script and not at
    // some later time.
    Proxy::Register<qrvtest::AccountPlugin>("acc")->m_bInited = true;
    LuaStackGuard guard(L);
    // Initialising an initialised plugin sends "event_init_finish" at once.
    EXPECT_EQ(Run(InitCall("0, nil, nil, nil, nil, nil, nil, function() error('handler broke') end") + R"(
        local p = QRVProxyUtil:NewQRVProxyParams()
        p:AddParam("PluginName", "acc")
        QRVProxyUtil:InitPluginsLua(p)
        QRVProxyUtil:ReleaseQRVProxyParams(p)
        after = "reached"
    )"),
              "");
    // Shows that the lines after InitPluginsLua ran, including the release of the map.
    EXPECT_EQ(Global("after"), "reached");
    const auto errors = LuaErrorLines();
    // An assertion, since the next line reads the first element.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("handler broke"));
}

TEST_F(LuaModuleFlow, BridgeMethodTakesAnExistingHandlerId)
{
    Proxy::InitWithPlugins("");
    tolua_pushusertype(L, Proxy::Core()->Bridge(), "QRVProxyGameProxyBridge");
    lua_setglobal(L, "bridge");
    const int handler = Ref("return function(e, d) seen = e .. '/' .. d end");

    Script("bridge:SetFnOnProxyToGameEvent(" + std::to_string(handler) + ".9)");
    EXPECT_EQ(Proxy::Core()->Bridge()->m_nfnOnProxyToGameEvent, handler);
    QRVProxyUtil::OnProxyToGameEvent("event_pay_finish", "ok");
    EXPECT_EQ(Global("seen"), "event_pay_finish/ok");

    // A function is not a handler id; a missing bridge is a no-op.
    Script("bridge:SetFnOnProxyToGameEvent(print) QRVProxyGameProxyBridge.SetFnOnProxyToGameEvent(nil, 5)");
    EXPECT_EQ(Proxy::Core()->Bridge()->m_nfnOnProxyToGameEvent, 0);
}

// Follows the numbers from Lua into the order URL. The synchronous transfer answers at once, so
// the order id "S-1" comes back as the result of the call.
TEST_F(LuaModuleFlow, QueryProductOrderTruncatesQuantityNarrowsPricesAndUsesNoChannelKey)
{
    Proxy::Register<qrvtest::PayPlugin>("pay");
    InitWithRecordingTransfer();
    struct Case {
        const char* quantity;
        const char* sent;
    };
    // Quantities are cut towards zero, so -2.7 gives -2 and not -3. Numeric text is converted and
    // nil counts as 0.
    for (const Case& c : {Case{"2.7", "2"}, Case{"-2.7", "-2"}, Case{"'3'", "3"}, Case{"nil", "0"}}) {
        SCOPED_TRACE(c.quantity);
        // Each round has to write the log line anew; without this the first round's line would
        // satisfy the later ones.
        qrvtest::ClearLog();
        // 16777217 has no float of its own: narrowed, it is 16777216.
        EXPECT_EQ(Eval(std::string("QRVProxyUtil:QueryProductOrder(16777217, 10.5, 'gem', ") + c.quantity +
                       ", 'Gems')"),
                  "S-1");
        EXPECT_EQ(Global("seen_conn"), "conn_http_order");
        const std::string url = Global("seen_url");
        // The price 10.5 is sent as 10. The "&" after the quantity ends the match, so an
        // untruncated "2.7" could not pass for "2".
        EXPECT_THAT(url, HasSubstr("&cash=16777216&money=10&item=gem&itemnum=" + std::string(c.sent) + "&"));
        EXPECT_TRUE(qrvtest::LogHas("xmwan start query name : "));
    }
}

// The server id comes from the script, while the port and word come from the fields of the
// registered account plugin. The number 17 is sent as the text "17".
TEST_F(LuaModuleFlow, SendLoginMessageSendsTheServerIdForTheAccountPlugin)
{
    qrvtest::RegisterSecret("port-secret");
    qrvtest::RegisterSecret("word-secret");
    auto* account = Proxy::Register<qrvtest::AccountPlugin>("acc");
    account->m_strPort = "port-secret";
    account->m_strWord = "word-secret";
    InitWithRecordingTransfer();
    Script("QRVProxyUtil:SendLoginMessage(17)");
    EXPECT_EQ(Global("seen_conn"), "conn_http_login");
    EXPECT_THAT(Global("seen_url"), HasSubstr("/login.do?&pSID=17&pPort=port-secret&pWord=word-secret&"));
}

TEST_F(LuaModuleFlow, MapsReachTheFacadeAndMissingMapsArriveAsNull)
{
    Proxy::InitWithPlugins("");
    Proxy::Core()->SetShared(QRVProxyCore::Shared::RoleName, "old");
    for (const char* map : {"nil", "{}", "'map'", "io.stdout"})
        Script(std::string("QRVProxyUtil:OnGameToProxyEventLua('event_enter_game', ") + map +
               ") QRVProxyUtil:InitPluginsLua(" + map + ")");
    EXPECT_EQ(Proxy::Core()->RoleName(), "old");
    EXPECT_FALSE(qrvtest::LogHas("OnGameToProxyEvent==>event: event_enter_game"));
    EXPECT_FALSE(qrvtest::LogHas("InitPlugins"));

    Script(R"(
        p = QRVProxyUtil:NewQRVProxyParams()
        p:AddParam("server_id", "9") p:AddParam("role_id", "r1") p:AddParam("role_name", "Hero")
        QRVProxyUtil:OnGameToProxyEventLua("event_enter_game", p)
        QRVProxyUtil:InitPluginsLua(p)
        QRVProxyUtil:ReleaseQRVProxyParams(p)
    )");
    EXPECT_EQ(Proxy::Core()->ServerID(), "9");
    EXPECT_EQ(Proxy::Core()->RoleID(), "r1");
    EXPECT_EQ(Proxy::Core()->RoleName(), "Hero");
    EXPECT_TRUE(qrvtest::LogHas("InitPlugins"));
}

// GameToProxyBeforeInit returns its first argument, while the two plugin calls take the map first
// and return the command in second place. The result follows the usual text rule: 5 gives "5" and
// a table gives "".
TEST_F(LuaModuleFlow, EventAndCommandCallsReturnTheirEventOrCommand)
{
    EXPECT_EQ(Eval("QRVProxyUtil:GameToProxyBeforeInit('event_early', nil)"), "event_early");
    EXPECT_TRUE(qrvtest::LogHas("====>GameToProxyBeforeInit event_early"));
    EXPECT_EQ(Eval("QRVProxyUtil:GameToProxyBeforeInit(5)"), "5");
    EXPECT_EQ(Eval("QRVProxyUtil:CallFunmobiPlugin(nil, 'funmobi_login')"), "funmobi_login");
    EXPECT_EQ(Eval("QRVProxyUtil:CallTDTrackingPlugin(nil, 'td_event')"), "td_event");
    Script("p = QRVProxyUtil:NewQRVProxyParams()");
    EXPECT_EQ(Eval("QRVProxyUtil:CallFunmobiPlugin(p, {})"), "");
    EXPECT_EQ(Eval("QRVProxyUtil:CallTDTrackingPlugin(p, 'td_pay')"), "td_pay");
    EXPECT_EQ(Eval("QRVProxyUtil:GameToProxyBeforeInit('event_early', p)"), "event_early");
    Script("QRVProxyUtil:ReleaseQRVProxyParams(p)");
}

// Both routes are compared with the same build constant, so the Lua binding cannot drift from the
// native answer.
TEST_F(LuaModuleFlow, VersionIsTheBuildsNativelyAndFromLua)
{
    EXPECT_EQ(QRVProxyUtil::GetSdkVersion(), QRV_TEST_VERSION);
    EXPECT_EQ(Eval("QRVProxyUtil:GetSdkVersion()"), QRV_TEST_VERSION);
}

TEST_F(LuaModuleFlow, TheLogLevelIsSetFromLua)
{
    Script("QRVProxyUtil:SetLogLevel(5)");
    QRVProxy::AndroidLog("below the level");
    Script("QRVProxyUtil:SetLogLevel(4)");
    QRVProxy::AndroidLog("at the level");
    EXPECT_FALSE(qrvtest::LogHas("below the level"));
    EXPECT_TRUE(qrvtest::LogHas("at the level"));
}

TEST_F(LuaModuleFlow, ResetDestroyAndCreatePluginReachTheFacade)
{
    Script(InitCall("0, print, nil, nil, nil, nil, nil, print"));
    ASSERT_NE(Proxy::Core()->m_lua.getStringSync, 0);
    Script("QRVProxyUtil:Reset()");
    EXPECT_EQ(Proxy::Core()->m_lua.getStringSync, 0);
    EXPECT_EQ(Proxy::Core()->Bridge()->m_nfnOnProxyToGameEvent, 0);

    Script("QRVProxyUtil:CreatePlugin('no_such_channel') QRVProxyUtil:CreatePlugin(42)");
    EXPECT_TRUE(qrvtest::LogHas("createplugin==>no_such_channel"));
    EXPECT_TRUE(qrvtest::LogHas("createplugin==>42"));

    Script("QRVProxyUtil:DestroyProxy()");
    EXPECT_EQ(CSingleT<QRVProxyCore>::ms_pObject, nullptr);
    EXPECT_EQ(CQRVProxyPluginManager::ms_pObject, nullptr);
}

}  // namespace

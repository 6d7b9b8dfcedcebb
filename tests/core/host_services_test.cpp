#include <gmock/gmock.h>

#include "BridgeFixture.h"

using namespace QRVProxy;
using testing::ElementsAre;

namespace {

// Static because the native callbacks are plain functions with no test object to write to. It
// outlives each test, hence the clear in SetUp.
std::vector<std::string>& HostCalls()
{
    static std::vector<std::string> calls;
    return calls;
}

bool NativeSync(const std::string& conn, const std::string& url, std::string& reply)
{
    HostCalls().push_back("sync " + conn + " " + url);
    reply = "native reply";
    // False together with a filled reply lets a test prove that the core returns both as they are
    // and does not derive one from the other.
    return false;  // passed through unchanged
}
bool NativeAsync(const std::string& conn, const std::string& url)
{
    HostCalls().push_back("async " + conn + " " + url);
    return true;
}
void NativeWaiting(bool show) { HostCalls().push_back(std::string("waiting ") + (show ? "on" : "off")); }
void NativeNotification(const std::string& text) { HostCalls().push_back("notify " + text); }
void NativeErrorBox(const std::string& text) { HostCalls().push_back("error " + text); }
void NativeWrite(const std::string& key, const std::string& value) { HostCalls().push_back("write " + key + "=" + value); }
// The prefix reveals which route answered a read, since reads are not recorded.
std::string NativeRead(const std::string& key) { return "native:" + key; }
void NativeGameLogin(const std::string& text) { HostCalls().push_back("gamelogin " + text); }
// Fills a callback slot that these tests must not trigger; if it ran, its entry would break the
// exact list of expected calls.
void NeverCalled(const std::string&) { HostCalls().push_back("unused callback called"); }

// Lua host functions record into the global table `calls`.
const char* kLuaHost = R"(
calls = {}
local function rec(...) calls[#calls + 1] = table.concat({...}, " ") end
function sync(c, u, b) rec("sync", c, u, b) return "lua reply" end
function async(c, u) rec("async", c, u) return true end
function waiting(on) rec("waiting", tostring(on)) end
function notify(t) rec("notify", t) end
function errbox(t) rec("error", t) end
function write(k, v) rec("write", k .. "=" .. v) end
function read(k) return "lua:" .. k end
)";

class HostServices : public qrvtest::CoreFixture {
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        HostCalls().clear();
        L = luaL_newstate();
        luaL_openlibs(L);
        // The script has to be loaded before Ref() runs, or the globals would be nil and the
        // handlers would refer to nothing.
        ASSERT_EQ(luaL_dostring(L, kLuaHost), 0);
        QRVProxyUtil::SetLuaState(L);
    }
    void TearDown() override
    {
        // The base teardown goes first, while the Lua state that the facade was given is still
        // open.
        CoreFixture::TearDown();
        lua_close(L);
    }

    // Turns a global function into the integer handle that InitLuaProxy takes. luaL_ref pops the
    // value, so the stack is left as it was found.
    int Ref(const char* global)
    {
        lua_getglobal(L, global);
        return luaL_ref(L, LUA_REGISTRYINDEX);
    }

    void InitNative()
    {
        QRVProxyUtil::InitProxy("srv", "push", "app", "", "svc", "d", "m", "x", "1", "c", "a", nullptr, NativeSync,
                                NativeAsync, NativeWaiting, NativeNotification, NativeErrorBox, NativeWrite,
                                NativeRead, NeverCalled, NativeGameLogin, kDeviceOrientationFirst);
    }

    void InitLua()
    {
        // The Ref() calls may be evaluated in any order, which does no harm because each one keeps
        // the stack balanced. The two zeros leave the sixth and seventh handlers unset; the
        // seventh is the bridge's event handler.
        QRVProxyUtil::InitLuaProxy("srv", "push", "app", "", "svc", "d", "m", "x", "1", "c", "a", 0, Ref("sync"),
                                   Ref("async"), Ref("waiting"), Ref("notify"), Ref("errbox"), 0, 0, Ref("write"),
                                   Ref("read"));
    }

    std::vector<std::string> LuaCalls() { return qrvtest::LuaStrings(L, "calls"); }

    lua_State* L = nullptr;
};

TEST_F(HostServices, NativeRouteIsUsedAndResultsPassThrough)
{
    InitNative();
    QRVProxyCore* core = Core();
    std::string reply = "old";
    EXPECT_FALSE(core->GetStringSync("conn_http_login", "http://u", reply));
    EXPECT_EQ(reply, "native reply");
    EXPECT_TRUE(core->GetStringAsync("conn_http_order", "http://a"));
    reply.clear();
    // The native route has no separate POST callback: the request goes through NativeSync, and the
    // body does not appear in what it receives.
    EXPECT_FALSE(core->GetStringSyncUsePost("conn_http_order", "http://p", "body=1", reply));
    core->ShowWaiting(true);
    core->ShowNotification("n");
    core->ShowErrorBox("e");
    core->WriteValue("k", "v");
    EXPECT_EQ(core->ReadValue("k"), "native:k");
    core->HandleGameLogin("g");
    EXPECT_THAT(HostCalls(), ElementsAre("sync conn_http_login http://u", "async conn_http_order http://a",
                                         "sync conn_http_order http://p", "waiting on", "notify n", "error e",
                                         "write k=v", "gamelogin g"));
}

TEST_F(HostServices, LuaRouteWhenNoNativeFunctionIsSet)
{
    InitLua();
    QRVProxyCore* core = Core();
    std::string reply;
    EXPECT_TRUE(core->GetStringSync("conn_http_login", "http://u", reply));
    EXPECT_EQ(reply, "lua reply");
    // The Lua function returns true, yet the core answers false: on this route the result of an
    // asynchronous call does not reach the caller.
    EXPECT_FALSE(core->GetStringAsync("conn_http_openid", "http://a"));
    reply.clear();
    // Unlike the native route, Lua receives the body as a third argument; the plain request above
    // passes none.
    EXPECT_TRUE(core->GetStringSyncUsePost("conn_http_order", "http://p", "body=1", reply));
    EXPECT_EQ(reply, "lua reply");
    core->ShowWaiting(false);
    core->ShowNotification("n");
    core->ShowErrorBox("e");
    core->WriteValue("k", "v");
    EXPECT_EQ(core->ReadValue("k"), "lua:k");
    // Game login has only a native callback, so nothing may appear in the Lua list for it.
    core->HandleGameLogin("no lua route");
    EXPECT_THAT(LuaCalls(), ElementsAre("sync conn_http_login http://u", "async conn_http_openid http://a",
                                        "sync conn_http_order http://p body=1", "waiting false", "notify n",
                                        "error e", "write k=v"));
    // Each service must pop what it pushed; a leftover value per call would slowly fill the stack.
    EXPECT_EQ(lua_gettop(L), 0);
    EXPECT_THAT(qrvtest::LogTexts(), testing::Contains(testing::StartsWith("m_nfnGetStringSyncFunc2 = ")));
}

TEST_F(HostServices, BothRoutesRunNativeFirstForTheDisplayAndStoreServices)
{
    InitLua();
    QRVProxyCore* core = Core();
    core->m_native.showWaiting = NativeWaiting;
    core->m_native.writeValue = NativeWrite;
    core->m_native.readValue = NativeRead;
    core->ShowWaiting(true);
    core->WriteValue("k", "v");
    EXPECT_EQ(core->ReadValue("k"), "native:k");
    EXPECT_THAT(HostCalls(), ElementsAre("waiting on", "write k=v"));
    EXPECT_THAT(LuaCalls(), ElementsAre("waiting true", "write k=v"));
}

TEST_F(HostServices, NothingSetDegradesQuietly)
{
    InitWithPlugins("a");
    QRVProxyCore* core = Core();
    std::string reply = "untouched";
    // With no route at all, a synchronous request still returns true and leaves the reply
    // untouched, so the return value alone does not show that an answer came. The asynchronous one
    // returns false.
    EXPECT_TRUE(core->GetStringSync("c", "u", reply));
    EXPECT_TRUE(core->GetStringSyncUsePost("c", "u", "b", reply));
    EXPECT_EQ(reply, "untouched");
    EXPECT_FALSE(core->GetStringAsync("c", "u"));
    EXPECT_EQ(core->ReadValue("k"), "");
    core->ShowWaiting(true);
    core->ShowNotification("n");
    core->ShowErrorBox("e");
    core->WriteValue("k", "v");
    core->HandleGameLogin("g");
    // Callbacks from an earlier test would show up here, so the list also confirms that the core
    // starts without them.
    EXPECT_TRUE(HostCalls().empty());
}

}  // namespace

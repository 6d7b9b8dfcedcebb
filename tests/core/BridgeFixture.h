// A Lua-initialised proxy whose host functions and event handler record into
// one Lua table `log`, so the order of host calls and events shows.
#ifndef QRV_TESTS_CORE_BRIDGEFIXTURE_H
#define QRV_TESTS_CORE_BRIDGEFIXTURE_H

#include <lua.hpp>

#include <string>
#include <vector>

#include "support/CoreFixture.h"

namespace qrvtest {

// The strings of the array in a Lua global, in order.
inline std::vector<std::string> LuaStrings(lua_State* L, const char* global)
{
    std::vector<std::string> lines;
    lua_getglobal(L, global);
    // Lua arrays begin at 1, and the first nil ends the list. Each value is popped after use so
    // that index -1 is the table again on the next round.
    for (int i = 1;; ++i) {
        lua_rawgeti(L, -1, i);
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            break;
        }
        // The pointer from lua_tostring is good only while the value is on the stack, so the text
        // is copied before the pop. Entries must be strings or numbers, as others give null.
        lines.push_back(lua_tostring(L, -1));
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return lines;
}

class BridgeFixture : public CoreFixture {
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        L = luaL_newstate();
        luaL_openlibs(L);
        // rec joins its arguments with spaces, so a call sync("a", "b") is logged as "sync a b".
        // table.concat rejects booleans, hence the tostring in waiting.
        const char* host = R"(
            log = {}
            local function rec(...) log[#log + 1] = table.concat({...}, " ") end
            function sync(c, u) rec("sync", c, u) return "server says hi" end
            function async(c, u) rec("async", c, u) end
            function waiting(on) rec("waiting", tostring(on)) end
            function event(e, d) rec("event", e, d) end
        )";
        ASSERT_EQ(luaL_dostring(L, host), 0);
        QRVProxy::QRVProxyUtil::SetLuaState(L);
    }

    void TearDown() override
    {
        // The base teardown runs first, while the Lua state given to the proxy is still open.
        CoreFixture::TearDown();
        lua_close(L);
    }

    // luaL_ref pops the function and returns its key in the registry of L, so the number has
    // meaning only for that state. Each call makes a new reference.
    int Ref(const char* global)
    {
        lua_getglobal(L, global);
        return luaL_ref(L, LUA_REGISTRYINDEX);
    }

    // The integer arguments after the plugins and the 1 are handler references; the slots these
    // tests do not use are given 0.
    void InitLua(const std::string& plugins, const std::string& appName = "app")
    {
        QRVProxy::QRVProxyUtil::InitLuaProxy("srv", "push", appName, "", "svc", "d", "m", "x", "1.0", "c", plugins, 1,
                                             Ref("sync"), Ref("async"), Ref("waiting"), 0, 0, 0, Ref("event"), 0,
                                             0);
    }

    std::vector<std::string> Recorded() { return LuaStrings(L, "log"); }

    // rec looks up the global log each time it runs, so later entries go into the new table.
    void ClearRecorded() { luaL_dostring(L, "log = {}"); }

    static void Send(const std::string& event, std::initializer_list<std::pair<const char*, const char*>> pairs = {})
    {
        QRVProxy::QRVProxyParams params;
        for (const auto& p : pairs)
            params.AddParam(p.first, p.second);
        QRVProxy::QRVProxyUtil::OnGameToProxyEvent(event, params);
    }

    lua_State* L = nullptr;
};

}  // namespace qrvtest

#endif

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/CSingleT.h"
#include "core/QRVProxyCore.h"
#include "lua/LuaQRVProxyList.h"
#include "qrvproxysdk/QRVProxyLuaEntry.h"
#include "support/LuaFixture.h"

using QRVProxy::CSingleT;
using QRVProxy::QRVProxyCore;
using qrvtest::LuaFixture;

namespace {

class LuaEntryTest : public LuaFixture {};

TEST_F(LuaEntryTest, SetLuaStateHandsTheStateToTheCore)
{
    __SetLuaState(L);
    EXPECT_EQ(CSingleT<QRVProxyCore>::Instance()->LuaState(), L);
    __SetLuaState(nullptr);
    EXPECT_EQ(CSingleT<QRVProxyCore>::Instance()->LuaState(), nullptr);
}

TEST_F(LuaEntryTest, EveryOpenerOpensToluaAndKeepsTheStack)
{
    const std::vector<std::pair<const char*, std::function<void(lua_State*)>>> openers = {
        {"__OpenLua", [](lua_State* s) { __OpenLua(s); }},
        {"tolua_LuaQRVProxyList_open", [](lua_State* s) { EXPECT_EQ(tolua_LuaQRVProxyList_open(s), 1); }},
        {"luaopen_LuaQRVProxyList", [](lua_State* s) { EXPECT_EQ(luaopen_LuaQRVProxyList(s), 1); }},
    };
    for (const auto& opener : openers) {
        SCOPED_TRACE(opener.first);
        lua_State* state = luaL_newstate();
        // A marker under the opener's work: a height of 1 afterwards means nothing was left above
        // it, even though two openers return 1.
        lua_pushstring(state, "below");
        opener.second(state);
        EXPECT_EQ(lua_gettop(state), 1);
        lua_getfield(state, LUA_REGISTRYINDEX, "tolua_ubox");
        EXPECT_TRUE(lua_istable(state, -1));
        lua_close(state);
    }
}

TEST_F(LuaEntryTest, OpeningTwiceIsHarmless)
{
    __OpenLua(L);
    __OpenLua(L);
    EXPECT_EQ(lua_gettop(L), 0);
    EXPECT_EQ(Run("assert(type(tostring) == 'function')"), "");
}

}  // namespace

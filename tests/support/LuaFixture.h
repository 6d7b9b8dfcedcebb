// A fresh Lua state per test, with helpers to run chunks, to turn the value a
// chunk returns into a handler id, and to check that code leaves the stack as
// high as it found it.
#ifndef QRV_TESTS_SUPPORT_LUAFIXTURE_H
#define QRV_TESTS_SUPPORT_LUAFIXTURE_H

#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace qrvtest {

// Fails the test when the stack height at scope end differs from the start.
class LuaStackGuard {
public:
    explicit LuaStackGuard(lua_State* L) : m_pState(L), m_nTop(lua_gettop(L)) {}
    ~LuaStackGuard() { EXPECT_EQ(lua_gettop(m_pState), m_nTop) << "Lua stack height changed"; }
    LuaStackGuard(const LuaStackGuard&) = delete;
    LuaStackGuard& operator=(const LuaStackGuard&) = delete;

private:
    lua_State* m_pState;
    int m_nTop;
};

class LuaFixture : public testing::Test {
protected:
    LuaFixture() : L(luaL_newstate()) { luaL_openlibs(L); }
    ~LuaFixture() override { lua_close(L); }

    // Runs chunk; "" on success, else the error text. The stack is unchanged.
    std::string Run(const std::string& chunk)
    {
        std::string error;
        if (luaL_loadbuffer(L, chunk.data(), chunk.size(), "test") != 0 || lua_pcall(L, 0, 0, 0) != 0) {
            error = lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "(error object)";
            lua_pop(L, 1);
        }
        return error;
    }

    // A registry reference to the first value chunk returns, whatever it is
    // ("return function(...) ... end" gives a handler id).
    int Ref(const std::string& chunk)
    {
        if (luaL_loadbuffer(L, chunk.data(), chunk.size(), "test") != 0 || lua_pcall(L, 0, 1, 0) != 0) {
            ADD_FAILURE() << "chunk failed: " << lua_tostring(L, -1);
            lua_pop(L, 1);
            return 0;
        }
        return luaL_ref(L, LUA_REGISTRYINDEX);
    }

    // A global as text ("<nil>" when absent, "<type>" for non-text values).
    std::string Global(const char* name)
    {
        lua_getglobal(L, name);
        std::string text;
        if (lua_isnil(L, -1))
            text = "<nil>";
        else if (lua_type(L, -1) == LUA_TSTRING || lua_type(L, -1) == LUA_TNUMBER)
            text.assign(lua_tostring(L, -1), lua_objlen(L, -1));
        else
            text = std::string("<") + luaL_typename(L, -1) + ">";
        lua_pop(L, 1);
        return text;
    }

    lua_State* L;
};

// The captured log lines that report a Lua failure.
inline std::vector<std::string> LuaErrorLines()
{
    std::vector<std::string> lines;
    for (const auto& text : LogTexts())
        if (text.rfind("[LUA ERROR] ", 0) == 0)
            lines.push_back(text);
    return lines;
}

}  // namespace qrvtest

#endif

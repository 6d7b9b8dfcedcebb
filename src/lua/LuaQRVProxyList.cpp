/*
 * Fills the Lua global table with the module's classes: the type names are registered first, then
 * each class is declared and its registrar runs while that class's table is the open tolua++
 * module.
 */
#include "lua/LuaQRVProxyList.h"

#include <tolua++.h>

#include "lua/LuaQRVProxyBindings.h"

namespace {

void RegisterTypes(lua_State* L)
{
    tolua_usertype(L, "LUA_FUNCTION");
    tolua_usertype(L, "QRVProxyGameProxyBridge");
    tolua_usertype(L, "QRVProxyUtil");
    tolua_usertype(L, "QRVProxyParams");
}

// Registers the class and fills its table. No collector: objects pushed to
// Lua stay owned by native code.
void RegisterClass(lua_State* L, const char* name, void (*registerFunctions)(lua_State*))
{
    tolua_cclass(L, name, name, "", nullptr);
    tolua_beginmodule(L, name);
    // The registrar's tolua_function calls write into the table that tolua_beginmodule left on top
    // of the stack, so this must come before tolua_endmodule.
    registerFunctions(L);
    tolua_endmodule(L);
}

}  // namespace

int tolua_LuaQRVProxyList_open(lua_State* L)
{
    tolua_open(L);
    RegisterTypes(L);
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    RegisterClass(L, "QRVProxyUtil", QRVProxy::RegisterLuaQRVProxyUtil);
    RegisterClass(L, "QRVProxyParams", QRVProxy::RegisterLuaQRVProxyParams);
    RegisterClass(L, "QRVProxyGameProxyBridge", QRVProxy::RegisterLuaQRVProxyGameProxyBridge);
    tolua_endmodule(L);
    return 1;
}

int luaopen_LuaQRVProxyList(lua_State* L)
{
    return tolua_LuaQRVProxyList_open(L);
}

// The Lua module "LuaQRVProxyList".
#ifndef QRVPROXY_LUA_LUAQRVPROXYLIST_H
#define QRVPROXY_LUA_LUAQRVPROXYLIST_H

struct lua_State;

int tolua_LuaQRVProxyList_open(lua_State* L);
// Lua's require looks for this luaopen_ name; it forwards to tolua_LuaQRVProxyList_open.
int luaopen_LuaQRVProxyList(lua_State* L);

#endif

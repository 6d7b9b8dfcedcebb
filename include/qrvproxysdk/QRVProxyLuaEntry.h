// Entry points through which a Lua host hands over its state and opens the
// module. Global and with C++ names, as hosts look them up.
#ifndef QRVPROXY_LUA_QRVPROXYLUAENTRY_H
#define QRVPROXY_LUA_QRVPROXYLUAENTRY_H

struct lua_State;

// The Lua state in which the library calls Lua handlers.
void __SetLuaState(lua_State* L);
// Opens the module "LuaQRVProxyList" in the state.
void __OpenLua(lua_State* L);

#endif

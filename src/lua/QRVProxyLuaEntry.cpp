/*
 * Hands the Lua state to the facade and opens the Lua module, as two separate calls.
 */
#include "qrvproxysdk/QRVProxyLuaEntry.h"

#include "lua/LuaQRVProxyList.h"
#include "qrvproxysdk/QRVProxyUtil.h"

void __SetLuaState(lua_State* L)
{
    QRVProxy::QRVProxyUtil::SetLuaState(L);
}

void __OpenLua(lua_State* L)
{
    tolua_LuaQRVProxyList_open(L);
}

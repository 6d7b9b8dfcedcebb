#include "lua/QRVProxyLuaEntry.h"

#include "core/QRVProxyUtil.h"
#include "lua/LuaQRVProxyList.h"

void __SetLuaState(lua_State* L)
{
    QRVProxy::QRVProxyUtil::SetLuaState(L);
}

void __OpenLua(lua_State* L)
{
    tolua_LuaQRVProxyList_open(L);
}

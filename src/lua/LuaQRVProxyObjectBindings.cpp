// Methods of the parameter map and of the game bridge: the object is
// argument 1, its arguments follow. A missing object makes a method a no-op
// that returns what an empty map would.
#include "lua/LuaQRVProxyBindings.h"
#include "qrvproxysdk/QRVProxyGameProxyBridge.h"
#include "qrvproxysdk/QRVProxyParams.h"

namespace QRVProxy {

namespace {

using namespace LuaArg;

QRVProxyParams* Self(lua_State* L)
{
    return Object<QRVProxyParams>(L, 1, "QRVProxyParams");
}

int AddParam(lua_State* L)
{
    if (QRVProxyParams* params = Self(L))
        params->AddParam(String(L, 2), String(L, 3));
    return 0;
}

int GetParam(lua_State* L)
{
    QRVProxyParams* params = Self(L);
    return PushText(L, params != nullptr ? params->GetParam(String(L, 2)) : std::string());
}

int IsEmpty(lua_State* L)
{
    QRVProxyParams* params = Self(L);
    tolua_pushboolean(L, params == nullptr || params->IsEmpty());
    return 1;
}

int Clear(lua_State* L)
{
    if (QRVProxyParams* params = Self(L))
        params->Clear();
    return 0;
}

// Takes an existing registry reference, not a function.
int SetFnOnProxyToGameEvent(lua_State* L)
{
    if (auto* bridge = Object<QRVProxyGameProxyBridge>(L, 1, "QRVProxyGameProxyBridge"))
        bridge->m_nfnOnProxyToGameEvent = Int(L, 2);
    return 0;
}

const LuaBinding kParamsMethods[] = {
    {"AddParam", Caught<AddParam>},
    {"GetParam", Caught<GetParam>},
    {"IsEmpty", Caught<IsEmpty>},
    {"Clear", Caught<Clear>},
};

}  // namespace

void RegisterLuaQRVProxyParams(lua_State* L)
{
    for (const LuaBinding& binding : kParamsMethods)
        tolua_function(L, binding.name, binding.function);
}

void RegisterLuaQRVProxyGameProxyBridge(lua_State* L)
{
    tolua_function(L, "SetFnOnProxyToGameEvent", SetFnOnProxyToGameEvent);
}

}  // namespace QRVProxy

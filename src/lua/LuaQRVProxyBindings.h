// Shared by the binding functions of the Lua module: argument readers that
// raise no Lua error for a wrong type (it reads as "", 0, false or null; only
// an object used after it was released is an error) and the registrars the
// module's opener calls inside each class table. The text push also serves
// the calls into Lua handlers.
#ifndef QRVPROXY_LUA_LUAQRVPROXYBINDINGS_H
#define QRVPROXY_LUA_LUAQRVPROXYBINDINGS_H

#include <tolua++.h>

#include <climits>
#include <cmath>
#include <exception>
#include <string>

#include "qrvproxysdk/QRVProxyToluaHelpers.h"

namespace QRVProxy {

struct LuaBinding {
    const char* name;
    lua_CFunction function;
};

// Empties the box of the object at index, so that Lua can no longer reach it.
void DetachLuaObject(lua_State* L, int index, const char* type);
// The ERROR line for an exception that left the binding Lua is calling.
void ReportLuaException(lua_State* L) noexcept;

// A binding that lets no C++ exception into Lua. Lua's own errors, which
// LuaJIT throws through C++ frames, pass on.
template <lua_CFunction Binding>
int Caught(lua_State* L)
{
    try {
        return Binding(L);
    } catch (const std::exception&) {
        ReportLuaException(L);
        return 0;
    }
}

void RegisterLuaQRVProxyUtil(lua_State* L);
void RegisterLuaQRVProxyParams(lua_State* L);
void RegisterLuaQRVProxyGameProxyBridge(lua_State* L);

namespace LuaArg {

// Only strings and numbers are text; a number reads as Lua writes it. The
// length comes with the bytes, so a zero byte inside stays.
inline std::string String(lua_State* L, int index)
{
    const int type = lua_type(L, index);
    if (type != LUA_TSTRING && type != LUA_TNUMBER)
        return std::string();
    std::size_t size = 0;
    const char* text = lua_tolstring(L, index, &size);
    return std::string(text, size);
}

// Pushes the text whole, zero bytes included; one result.
inline int PushText(lua_State* L, const std::string& text)
{
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

// Truncated toward zero; values an int cannot hold are clamped, as
// converting them would be undefined.
inline int Int(lua_State* L, int index)
{
    const lua_Number number = tolua_tonumber(L, index, 0);
    if (std::isnan(number))
        return 0;
    if (number <= INT_MIN)
        return INT_MIN;
    if (number >= INT_MAX)
        return INT_MAX;
    return static_cast<int>(number);
}

inline float Float(lua_State* L, int index)
{
    return static_cast<float>(tolua_tonumber(L, index, 0));
}

inline bool Bool(lua_State* L, int index)
{
    return tolua_toboolean(L, index, 0) != 0;
}

// Null for nil and for anything that is not a tolua++ object of the type:
// reading another userdata as this type would dereference foreign memory.
// An object of the type that was released is a Lua error.
template <typename T>
T* Object(lua_State* L, int index, const char* type)
{
    tolua_Error error;
    if (!tolua_isusertype(L, index, type, 0, &error))
        return nullptr;
    auto* object = static_cast<T*>(tolua_tousertype(L, index, nullptr));
    if (object == nullptr && lua_type(L, index) == LUA_TUSERDATA)
        luaL_error(L, "a %s was used after it was released", type);
    return object;
}

// A new registry reference for a function, 0 for anything else.
inline int Function(lua_State* L, int index)
{
    return QRVProxy_tolua_ref_function(L, index);
}

}  // namespace LuaArg

}  // namespace QRVProxy

#endif

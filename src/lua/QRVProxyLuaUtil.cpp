/*
 * Calls Lua functions by registry reference and turns the outcome into a plain C++ value. Each
 * ExecuteFunc method rejects a null state or a 0 handler, pushes its arguments and passes their
 * count to one of the two _Execute methods. Those fetch the function, run it through
 * CallWithOneResult, convert the single result and leave the stack at its height from before the
 * arguments.
 */
#include "lua/QRVProxyLuaUtil.h"

#include <cstdio>
#include <lua.hpp>

#include "core/QRVProxyCore.h"
#include "core/QRVProxyLog.h"
#include "lua/LuaQRVProxyBindings.h"

namespace QRVProxy {

namespace {

// Reads the error value on top of the stack without popping it. An error that is neither string
// nor number, such as a table, has no text, so the line is just the prefix and a newline.
std::string ErrorLine(lua_State* L)
{
    size_t length = 0;
    const char* message = lua_tolstring(L, -1, &length);
    std::string line = "[LUA ERROR] ";
    if (message != nullptr)
        line.append(message, length);
    line += "\n";
    return line;
}

// Puts the function below its numArgs arguments and calls it for one result.
// On an error the stack goes back to its height before the arguments.
bool CallWithOneResult(lua_State* L, int numArgs, int base, bool printError)
{
    // The function was pushed last, but lua_pcall wants it below its arguments: with two, "a b f"
    // becomes "f a b".
    if (numArgs > 0)
        lua_insert(L, -(numArgs + 1));
    if (lua_pcall(L, numArgs, 1, 0) == 0)
        return true;
    std::string line = ErrorLine(L);
    AndroidLog(line);
    if (printError)
        fputs(line.c_str(), stdout);
    lua_settop(L, base);
    return false;
}

}  // namespace

bool QRVProxyLuaUtil::_PushFunctionByHandler(lua_State* L, int handler)
{
    if (L == nullptr)
        return false;
    lua_rawgeti(L, LUA_REGISTRYINDEX, handler);
    if (lua_isfunction(L, -1))
        return true;
    AndroidLog("[LUA ERROR] function refid '" + std::to_string(handler) + "' does not reference a Lua function\n");
    lua_pop(L, 1);
    return false;
}

int QRVProxyLuaUtil::_ExecuteFunctionByHandler(lua_State* L, int handler, int numArgs)
{
    if (L == nullptr)
        return 0;
    // Taken before the function is pushed, so it is the height below the arguments: top 5 with two
    // arguments gives 3.
    const int base = lua_gettop(L) - numArgs;
    if (!_PushFunctionByHandler(L, handler)) {
        // The failed push removed only its own value; the arguments are still there.
        lua_settop(L, base);
        return 0;
    }
    if (!CallWithOneResult(L, numArgs, base, false))
        return 0;
    // Stays 0 unless the handler returns a number or true, which gives 1; the strict type test
    // keeps a string such as "12" at 0.
    int result = 0;
    if (lua_type(L, -1) == LUA_TNUMBER)
        result = static_cast<int>(lua_tointeger(L, -1));
    else if (lua_isboolean(L, -1))
        result = lua_toboolean(L, -1);
    lua_pop(L, 1);
    return result;
}

std::string QRVProxyLuaUtil::_ExecuteFunctionByHandlerWithStringRet(lua_State* L, int handler, int numArgs)
{
    if (L == nullptr)
        return std::string();
    const int base = lua_gettop(L) - numArgs;
    if (!_PushFunctionByHandler(L, handler)) {
        lua_settop(L, base);
        return std::string();
    }
    if (!CallWithOneResult(L, numArgs, base, true))
        return std::string();
    std::string result;
    const int type = lua_type(L, -1);
    if (type == LUA_TSTRING || type == LUA_TNUMBER) {
        size_t length = 0;
        const char* text = lua_tolstring(L, -1, &length);
        // Copied before the pop, because Lua may collect the string once it is off the stack.
        result.assign(text, length);
    }
    lua_pop(L, 1);
    return result;
}

int QRVProxyLuaUtil::ExecuteFuncString1(lua_State* L, int handler, const std::string& s)
{
    if (handler == 0 || L == nullptr)
        return 0;
    LuaArg::PushText(L, s);
    return _ExecuteFunctionByHandler(L, handler, 1);
}

int QRVProxyLuaUtil::ExecuteFuncBool(lua_State* L, int handler, bool b)
{
    if (handler == 0 || L == nullptr)
        return 0;
    lua_pushboolean(L, b ? 1 : 0);
    return _ExecuteFunctionByHandler(L, handler, 1);
}

// True when the handler's result converts to 1, as true and 1 do; 2 or a failed call gives false.
bool QRVProxyLuaUtil::ExecuteFuncString2(lua_State* L, int handler, const std::string& s1, const std::string& s2)
{
    if (handler == 0 || L == nullptr)
        return false;
    LuaArg::PushText(L, s1);
    LuaArg::PushText(L, s2);
    return _ExecuteFunctionByHandler(L, handler, 2) == 1;
}

bool QRVProxyLuaUtil::ExecuteFuncString3(lua_State* L, int handler, const std::string& s1, const std::string& s2,
                                         const std::string& s3)
{
    if (handler == 0 || L == nullptr)
        return false;
    LuaArg::PushText(L, s1);
    LuaArg::PushText(L, s2);
    LuaArg::PushText(L, s3);
    return _ExecuteFunctionByHandler(L, handler, 3) == 1;
}

// A failed call and a handler that returns "" look the same to the caller.
std::string QRVProxyLuaUtil::ExecuteFuncString1WhithStringRet(lua_State* L, int handler, const std::string& s)
{
    if (handler == 0 || L == nullptr)
        return std::string();
    LuaArg::PushText(L, s);
    return _ExecuteFunctionByHandlerWithStringRet(L, handler, 1);
}

std::string QRVProxyLuaUtil::ExecuteFuncString2WithStringRet(lua_State* L, int handler, const std::string& s1,
                                                             const std::string& s2)
{
    if (handler == 0 || L == nullptr)
        return std::string();
    LuaArg::PushText(L, s1);
    LuaArg::PushText(L, s2);
    return _ExecuteFunctionByHandlerWithStringRet(L, handler, 2);
}

std::string QRVProxyLuaUtil::ExecuteFuncString3WithStringRet(lua_State* L, int handler, const std::string& s1,
                                                             const std::string& s2, const std::string& s3)
{
    if (handler == 0 || L == nullptr)
        return std::string();
    LuaArg::PushText(L, s1);
    LuaArg::PushText(L, s2);
    LuaArg::PushText(L, s3);
    return _ExecuteFunctionByHandlerWithStringRet(L, handler, 3);
}

}  // namespace QRVProxy

// Calls into Lua functions kept as registry references (handler ids). A
// handler id of 0 means "no handler"; every failure ends in a log line and a
// 0, false or "" result, never in a Lua error reaching the caller.
#ifndef QRVPROXY_LUA_QRVPROXYLUAUTIL_H
#define QRVPROXY_LUA_QRVPROXYLUAUTIL_H

#include <string>

struct lua_State;

namespace QRVProxy {

class QRVProxyLuaUtil {
public:
    // Leaves the function on the stack and returns true, or leaves nothing.
    static bool _PushFunctionByHandler(lua_State* L, int handler);
    // The caller has pushed numArgs arguments; they are consumed either way.
    static int _ExecuteFunctionByHandler(lua_State* L, int handler, int numArgs);
    static std::string _ExecuteFunctionByHandlerWithStringRet(lua_State* L, int handler, int numArgs);

    static int ExecuteFuncString1(lua_State* L, int handler, const std::string& s);
    static int ExecuteFuncBool(lua_State* L, int handler, bool b);
    static bool ExecuteFuncString2(lua_State* L, int handler, const std::string& s1, const std::string& s2);
    static bool ExecuteFuncString3(lua_State* L, int handler, const std::string& s1, const std::string& s2,
                                   const std::string& s3);
    static std::string ExecuteFuncString1WhithStringRet(lua_State* L, int handler, const std::string& s);
    static std::string ExecuteFuncString2WithStringRet(lua_State* L, int handler, const std::string& s1,
                                                       const std::string& s2);
    static std::string ExecuteFuncString3WithStringRet(lua_State* L, int handler, const std::string& s1,
                                                       const std::string& s2, const std::string& s3);
};

}  // namespace QRVProxy

#endif

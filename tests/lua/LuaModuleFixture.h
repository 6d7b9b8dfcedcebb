// A fresh proxy and a fresh Lua state with the module open, as a Lua game
// sets them up; scripts then drive the facade through the module.
#ifndef QRV_TESTS_LUA_LUAMODULEFIXTURE_H
#define QRV_TESTS_LUA_LUAMODULEFIXTURE_H

#include <string>

#include "qrvproxysdk/QRVProxyLuaEntry.h"
#include "support/CoreFixture.h"
#include "support/LuaFixture.h"

namespace qrvtest {

// The core fixture's helpers, for a fixture that is a Lua fixture.
struct Proxy : CoreFixture {
    using CoreFixture::Core;
    using CoreFixture::Fresh;
    using CoreFixture::InitWithPlugins;
    using CoreFixture::Manager;
    using CoreFixture::Register;
};

class LuaModuleFixture : public LuaFixture {
protected:
    void SetUp() override
    {
        Proxy::Fresh();
        __SetLuaState(L);
        __OpenLua(L);
    }

    void TearDown() override
    {
        ResetFacadeStatics();
        Proxy::Fresh();
    }

    static void ResetFacadeStatics()
    {
        using QRVProxy::QRVProxyUtil;
        for (std::string* text : {&QRVProxyUtil::s_strOperator, &QRVProxyUtil::s_strBindAction,
                                  &QRVProxyUtil::s_strPlugins, &QRVProxyUtil::s_sTransactionid, &QRVProxyUtil::s_uuid,
                                  &QRVProxyUtil::s_token, &QRVProxyUtil::s_uid, &QRVProxyUtil::s_orderNo})
            text->clear();
        QRVProxyUtil::s_nUseSDK = 0;
        QRVProxyUtil::s_IsOfflineGame = false;
        QRVProxyUtil::s_isGoogleLogin = false;
    }

    // Runs chunk and fails the test when it raises.
    void Script(const std::string& chunk) { EXPECT_EQ(Run(chunk), "") << chunk; }

    // The text of a Lua expression's value ("<nil>" when it gives nothing);
    // booleans come out as "true" / "false".
    std::string Eval(const std::string& expression)
    {
        Script("local v = " + expression + "\nresult = type(v) == 'boolean' and tostring(v) or v");
        return Global("result");
    }

    // An InitLuaProxy call with fixed strings (plugin list "acc"); rest is
    // the orientation and the handlers.
    static std::string InitCall(const std::string& rest)
    {
        return "QRVProxyUtil:InitLuaProxy('srv', 'push', 'app', '', 'svc', 'dev', 'mac', 'model', '1.0', 'chan', "
               "'acc', " +
               rest + ")";
    }
};

}  // namespace qrvtest

#endif

// The module's tables and how its bindings read arguments and push results.
#include <gtest/gtest.h>
#include <tolua++.h>

#include <string>
#include <vector>

#include "LuaModuleFixture.h"
#include "qrvproxysdk/QRVProxyGameProxyBridge.h"

using namespace QRVProxy;
using qrvtest::Proxy;

namespace {

class LuaModuleArgs : public qrvtest::LuaModuleFixture {};

// Uses rawget so that a function found only through a metatable does not count; each binding must
// sit in its own class table.
TEST_F(LuaModuleArgs, EveryRegistrationIsInItsClassTable)
{
    const std::vector<std::string> utilFunctions = {
        "InitLuaProxy", "SetRoleName", "SetRoleID", "SetOprID", "SetServerID", "SetPassport",
        "OnGameToProxyEventLua", "DestroyProxy", "NewQRVProxyParams", "ReleaseQRVProxyParams", "InitPluginsLua",
        "SetDebugMode", "IsAccountPluginLogin", "SendLoginMessage", "QueryProductOrder", "SetNotifyUrl", "Reset",
        "GetOperator", "GetBindAction", "GetPp", "GetPlugins", "GetUseSDK", "GetIsSDKLogin", "CreatePlugin",
        "GetIsShowUserCenter", "IsSelfUpdate", "SetIsOfflineGame", "SetRoleLevel", "SetServerName",
        "FinishTransaction", "SetQzoneID", "CallFunmobiPlugin", "GetTransactionID", "GetTransactionIdentifer",
        "GetProductIdentifier", "GetEncodedReceipt", "GetQuantity", "SetUseInner", "GetUseInner",
        "SetIsInReviewState", "GetIsInReviewState", "SetRefreshToken", "SetAccessToken", "CallTDTrackingPlugin",
        "GameToProxyBeforeInit", "SetRoleBalance", "SetRoleVIP", "SetRoleParty", "SetTotalPay", "GetUuid",
        "GetToken", "GetUid", "GetOrderNo", "GetIsGoogleLogin", "RunPendingCallbacks"};
    // Guards the list itself: a name dropped from it by accident would otherwise just go
    // unchecked.
    ASSERT_EQ(utilFunctions.size(), 55u);
    for (const auto& name : utilFunctions)
        EXPECT_EQ(Eval("type(rawget(QRVProxyUtil, '" + name + "'))"), "function") << name;
    for (const char* name : {"AddParam", "GetParam", "IsEmpty", "Clear"})
        EXPECT_EQ(Eval(std::string("type(rawget(QRVProxyParams, '") + name + "'))"), "function") << name;
    EXPECT_EQ(Eval("type(rawget(QRVProxyGameProxyBridge, 'SetFnOnProxyToGameEvent'))"), "function");

    // tolua keeps one metatable for each registered type in the Lua registry under the type's
    // name. LUA_FUNCTION is looked up like the classes, since it is registered as a type too.
    for (const char* type : {"LUA_FUNCTION", "QRVProxyGameProxyBridge", "QRVProxyUtil", "QRVProxyParams"}) {
        lua_getfield(L, LUA_REGISTRYINDEX, type);
        EXPECT_TRUE(lua_istable(L, -1)) << type;
        lua_pop(L, 1);
    }
}

TEST_F(LuaModuleArgs, TextArgumentsAreStringsOrNumbersElseEmpty)
{
    struct Case {
        const char* argument;
        const char* text;
    };
    const Case cases[] = {
        {"'Hero'", "Hero"}, {"12", "12"},  {"2.5", "2.5"}, {"nil", ""},   {"{}", ""},
        {"true", ""},       {"false", ""}, {"print", ""},  {"io.stdout", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        QRVProxyCore* core = Proxy::Core();
        core->SetShared(QRVProxyCore::Shared::RoleName, "old");
        core->SetShared(QRVProxyCore::Shared::RoleLevel, "old");
        const std::string arg = c.argument;
        EXPECT_EQ(Eval("select('#', QRVProxyUtil:SetRoleName(" + arg + "))"), "0");
        EXPECT_EQ(core->RoleName(), c.text);
        Script("r = {QRVProxyUtil:SetRoleLevel(" + arg + ")} n = #r v = r[1]");
        EXPECT_EQ(Global("n"), "1");
        EXPECT_EQ(Global("v"), c.text);
        EXPECT_EQ(core->RoleLevel(), c.text);
    }
    Script("QRVProxyUtil:SetRoleName()");
    EXPECT_EQ(Proxy::Core()->RoleName(), "");
}

TEST_F(LuaModuleArgs, TextKeepsItsZeroBytesBothWays)
{
    Script("QRVProxyUtil:SetRoleName('a\\0b')");
    EXPECT_EQ(Proxy::Core()->RoleName(), std::string("a\0b", 3));
    EXPECT_EQ(Eval("#QRVProxyUtil:SetRoleLevel('a\\0b\\0')"), "4");
}

TEST_F(LuaModuleArgs, TextSettersStoreIntoTheCoreAndSomeReturnTheText)
{
    struct Case {
        const char* function;
        const std::string& (QRVProxyCore::*member)() const;  // null: stored nowhere visible
        bool returnsText;
    };
    const Case cases[] = {
        {"SetRoleName", &QRVProxyCore::RoleName, false},
        {"SetRoleID", &QRVProxyCore::RoleID, false},
        {"SetOprID", &QRVProxyCore::OprID, false},
        {"SetServerID", &QRVProxyCore::ServerID, false},
        {"SetPassport", &QRVProxyCore::Passport, false},
        {"SetRoleLevel", &QRVProxyCore::RoleLevel, true},
        {"SetServerName", &QRVProxyCore::ServerName, true},
        {"SetRoleBalance", &QRVProxyCore::RoleBalance, true},
        {"SetRoleVIP", &QRVProxyCore::RoleVIP, true},
        {"SetRoleParty", &QRVProxyCore::RoleParty, true},
        {"SetTotalPay", &QRVProxyCore::TotalPay, true},
        {"FinishTransaction", nullptr, true},
        {"SetQzoneID", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        Script(std::string("r = {QRVProxyUtil:") + c.function + "('v-" + c.function + "')} n = #r v = r[1]");
        EXPECT_EQ(Global("n"), c.returnsText ? "1" : "0");
        if (c.returnsText) {
            EXPECT_EQ(Global("v"), std::string("v-") + c.function);
        }
        if (c.member != nullptr) {
            EXPECT_EQ((Proxy::Core()->*c.member)(), std::string("v-") + c.function);
        }
    }
}

// Makes the same calls with and without a registered account plugin, since these functions act on
// the plugin and have nowhere to store a value when there is none.
TEST_F(LuaModuleArgs, AccountPluginFunctionsReachTheCurrentAccountPlugin)
{
    qrvtest::RegisterSecret("word-secret");
    qrvtest::RegisterSecret("port-secret");
    // Without an account plugin they answer "" / false and store nothing.
    Script("QRVProxyUtil:SetAccessToken('word-secret') QRVProxyUtil:SetNotifyUrl('http://n')");
    EXPECT_EQ(Eval("QRVProxyUtil:GetPp()"), "");
    EXPECT_EQ(Eval("QRVProxyUtil:IsAccountPluginLogin()"), "false");

    // The setters are repeated after registration because the earlier values were dropped. The
    // notify address differs from the first one, so a value kept from before would show.
    auto* account = Proxy::Register<qrvtest::AccountPlugin>("acc");
    Script("QRVProxyUtil:SetNotifyUrl('http://notify') QRVProxyUtil:SetAccessToken('word-secret') "
           "QRVProxyUtil:SetRefreshToken('port-secret')");
    EXPECT_EQ(account->m_strNotifyUrl, "http://notify");
    EXPECT_EQ(account->m_strWord, "word-secret");
    EXPECT_EQ(account->m_strPort, "port-secret");
    // GetPp reads back what SetRefreshToken stored in m_strPort, not the access token in
    // m_strWord.
    EXPECT_EQ(Eval("QRVProxyUtil:GetPp()"), "port-secret");

    account->m_bLogin = true;
    EXPECT_EQ(Eval("QRVProxyUtil:IsAccountPluginLogin()"), "true");
    Script("QRVProxyUtil:SetDebugMode(0)");  // 0 is true in Lua
    EXPECT_TRUE(account->m_bDebugMode);
    // A missing argument counts as false, so this call switches off the mode that the 0 above
    // switched on.
    Script("QRVProxyUtil:SetDebugMode()");
    EXPECT_FALSE(account->m_bDebugMode);
}

TEST_F(LuaModuleArgs, BooleanArgumentsFollowLuaTruth)
{
    struct Case {
        const char* argument;
        bool value;
    };
    const Case cases[] = {{"true", true}, {"false", false}, {"nil", false}, {"", false},
                          {"0", true},    {"''", true},     {"{}", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        const std::string arg = c.argument;
        const std::string expected = c.value ? "true" : "false";
        Script("QRVProxyUtil:SetUseInner(" + arg + ") QRVProxyUtil:SetIsInReviewState(" + arg + ")");
        EXPECT_EQ(Proxy::Core()->UsesInner(), c.value);
        EXPECT_EQ(Proxy::Core()->InReviewState(), c.value);
        EXPECT_EQ(Eval("QRVProxyUtil:GetUseInner()"), expected);
        EXPECT_EQ(Eval("QRVProxyUtil:GetIsInReviewState()"), expected);
        EXPECT_EQ(Eval("QRVProxyUtil:SetIsOfflineGame(" + arg + ")"), expected);
        EXPECT_EQ(QRVProxyUtil::s_IsOfflineGame, c.value);
    }
}

// Writes to the statics from C++ and reads them through Lua, so each getter must look at the live
// variable and keep no copy.
TEST_F(LuaModuleArgs, GettersReturnTheFacadeStatics)
{
    struct Case {
        const char* function;
        std::string* value;
    };
    const Case cases[] = {
        {"GetOperator", &QRVProxyUtil::s_strOperator}, {"GetBindAction", &QRVProxyUtil::s_strBindAction},
        {"GetPlugins", &QRVProxyUtil::s_strPlugins},   {"GetTransactionID", &QRVProxyUtil::s_sTransactionid},
        {"GetUuid", &QRVProxyUtil::s_uuid},            {"GetToken", &QRVProxyUtil::s_token},
        {"GetUid", &QRVProxyUtil::s_uid},              {"GetOrderNo", &QRVProxyUtil::s_orderNo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        const std::string call = std::string("QRVProxyUtil:") + c.function + "()";
        // Expects every static to start empty, which holds between tests because the fixture's
        // TearDown() clears them.
        EXPECT_EQ(Eval(call), "");
        *c.value = std::string("x-") + c.function;
        EXPECT_EQ(Eval(call), std::string("x-") + c.function);
    }
    // Checked by type first because a number and its text look the same once read back as a
    // string.
    EXPECT_EQ(Eval("type(QRVProxyUtil:GetUseSDK())"), "number");
    QRVProxyUtil::s_nUseSDK = 3;
    EXPECT_EQ(Eval("QRVProxyUtil:GetUseSDK()"), "3");
    EXPECT_EQ(Eval("QRVProxyUtil:GetIsGoogleLogin()"), "false");
    QRVProxyUtil::s_isGoogleLogin = true;
    EXPECT_EQ(Eval("QRVProxyUtil:GetIsGoogleLogin()"), "true");
}

// Compares the Lua answers with the manager's own in three situations: no plugin, one channel,
// then another.
TEST_F(LuaModuleArgs, PluginQueriesAnswerAsTheManagerDoes)
{
    // This comparison alone would pass if both sides were wrong together, so the literal
    // expectations further down fix some of the answers.
    auto check = [this] {
        CQRVProxyPluginManager* manager = Proxy::Manager();
        EXPECT_EQ(Eval("QRVProxyUtil:GetIsSDKLogin()"), manager->GetIsSDKLogin() ? "true" : "false");
        EXPECT_EQ(Eval("QRVProxyUtil:GetIsShowUserCenter()"), manager->GetIsShowUserCenter() ? "true" : "false");
        EXPECT_EQ(Eval("QRVProxyUtil:IsSelfUpdate()"), manager->IsSelfUpdate() ? "true" : "false");
    };
    CQRVProxyPluginManager::InitPluginsType();
    check();
    // A channel that logs in without the vendor SDK, and one with a user centre.
    Proxy::Register<qrvtest::AccountPlugin>("appstore");
    EXPECT_EQ(Eval("QRVProxyUtil:GetIsSDKLogin()"), "false");
    check();
    // The new registration takes over as the current account plugin, and its flag is what
    // IsSelfUpdate reports.
    Proxy::Register<qrvtest::AccountPlugin>("zol_ios_pp")->m_bSelfUpdate = true;
    EXPECT_EQ(Eval("QRVProxyUtil:GetIsShowUserCenter()"), "true");
    EXPECT_EQ(Eval("QRVProxyUtil:IsSelfUpdate()"), "true");
    check();
}

TEST_F(LuaModuleArgs, StoreTransactionGettersWithAndWithoutARecord)
{
    const char* getters = "a = QRVProxyUtil:GetTransactionIdentifer() b = QRVProxyUtil:GetProductIdentifier() "
                          "c = QRVProxyUtil:GetEncodedReceipt() d = QRVProxyUtil:GetQuantity()";
    Script(getters);
    EXPECT_EQ(Global("a"), "");
    EXPECT_EQ(Global("b"), "");
    EXPECT_EQ(Global("c"), "");
    EXPECT_EQ(Global("d"), "0");

    const QRVProxyStoreTransaction transaction{"tx-1", "gem.pack", "cmVjZWlwdA==", 3};
    Proxy::Core()->SetStoreTransaction(&transaction);
    Script(getters);
    Proxy::Core()->SetStoreTransaction(nullptr);
    EXPECT_EQ(Global("a"), "tx-1");
    EXPECT_EQ(Global("b"), "gem.pack");
    EXPECT_EQ(Global("c"), "cmVjZWlwdA==");
    EXPECT_EQ(Global("d"), "3");
}

// Follows one map through its whole life. The script owns what NewQRVProxyParams returns and hands
// it back to ReleaseQRVProxyParams when done.
TEST_F(LuaModuleArgs, ParameterMapsLiveFromNewToRelease)
{
    // Keys and values go through the same text rule as other arguments: the number 7 is stored as
    // "7", and the table under key 1 as "".
    Script(R"(
        p = QRVProxyUtil:NewQRVProxyParams()
        kind = tolua.type(p)
        fresh = tostring(p:IsEmpty())
        p:AddParam("server_id", 7)
        p:AddParam(1, {})
        filled = tostring(p:IsEmpty())
        sid = p:GetParam("server_id")
        one = p:GetParam(1)
        missing = p:GetParam("nope")
        p:Clear()
        cleared = tostring(p:IsEmpty())
        QRVProxyUtil:ReleaseQRVProxyParams(p)
    )");
    EXPECT_EQ(Global("kind"), "QRVProxyParams");
    EXPECT_EQ(Global("fresh"), "true");
    EXPECT_EQ(Global("filled"), "false");
    EXPECT_EQ(Global("sid"), "7");
    // A key holding "" and a key that was never added read the same, so GetParam cannot tell a
    // script whether a key exists.
    EXPECT_EQ(Global("one"), "");
    EXPECT_EQ(Global("missing"), "");
    EXPECT_EQ(Global("cleared"), "true");
}

// Every map method must check what it was given before using it as a map. The bridge is the hard
// case: a genuine tolua object, but of another class.
TEST_F(LuaModuleArgs, MapMethodsWithoutAMapAreQuietNoOps)
{
    // The map is nil or some other value: a table, a foreign userdata, a bridge.
    tolua_pushusertype(L, new QRVProxyGameProxyBridge(), "QRVProxyGameProxyBridge");
    lua_setglobal(L, "bridge");
    for (const char* self : {"nil", "{}", "io.stdout", "bridge"}) {
        SCOPED_TRACE(self);
        const std::string s = self;
        // The methods are called with a dot and an explicit self, because a colon call on nil
        // would raise in Lua before reaching the binding. The answers match those of an empty map.
        EXPECT_EQ(Eval("QRVProxyParams.IsEmpty(" + s + ")"), "true");
        EXPECT_EQ(Eval("QRVProxyParams.GetParam(" + s + ", 'k')"), "");
        Script("QRVProxyParams.AddParam(" + s + ", 'k', 'v') QRVProxyParams.Clear(" + s + ")");
        // Release must leave objects of other types alone: the bridge goes through here and is
        // still deleted below, so freeing it now would free it twice.
        Script("QRVProxyUtil:ReleaseQRVProxyParams(" + s + ")");
    }
    lua_getglobal(L, "bridge");
    // The bridge was pushed without handing its ownership to Lua, so the test gets the pointer
    // back and deletes it itself.
    delete static_cast<QRVProxyGameProxyBridge*>(tolua_tousertype(L, -1, nullptr));
    lua_pop(L, 1);
}

}  // namespace

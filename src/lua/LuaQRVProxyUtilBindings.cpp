// The facade's functions as the Lua class table "QRVProxyUtil". Lua calls
// them with method syntax, so the class table is argument 1 and their own
// arguments start at 2. Arguments are read before the facade runs: a Lua
// handler that fails inside it may clear this call's stack.
#include "core/QRVProxyCore.h"
#include "lua/LuaQRVProxyBindings.h"
#include "plugin/CQRVProxyPluginManager.h"
#include "qrvproxysdk/QRVProxyUtil.h"

namespace QRVProxy {

namespace {

using namespace LuaArg;

using TextSetter = void (*)(const std::string&);
using FlagSetter = void (*)(bool);
using FlagGetter = bool (*)();

// Null for nil or a wrong type. The callers pass that null on to the facade, except
// GameToProxyBeforeInit.
QRVProxyParams* Params(lua_State* L, int index)
{
    return Object<QRVProxyParams>(L, index, "QRVProxyParams");
}

const QRVProxyStoreTransaction* Transaction()
{
    return Core()->StoreTransaction();
}

int PushFlag(lua_State* L, bool flag)
{
    tolua_pushboolean(L, flag);
    return 1;
}

// The setter is a template argument, so each instantiation is a plain lua_CFunction that needs no
// upvalue to know which setter to call.
template <TextSetter Set>
int SetText(lua_State* L)
{
    Set(String(L, 2));
    return 0;
}

// Gives Lua back the text it passed, not what the setter made of it. The result is a string even
// for a number: 12 goes in and "12" comes out, while nil comes out as "".
template <TextSetter Set>
int SetTextAndReturn(lua_State* L)
{
    const std::string text = String(L, 2);
    Set(text);
    return PushText(L, text);
}

// Lua's truth rules apply, so 0 and "" switch the flag on; only false, nil or a missing argument
// switch it off.
template <FlagSetter Set>
int SetFlag(lua_State* L)
{
    Set(Bool(L, 2));
    return 0;
}

template <FlagGetter Get>
int GetFlag(lua_State* L)
{
    return PushFlag(L, Get());
}

// The template argument is a reference to the static string, not a copy, so Lua sees its value at
// the time of the call rather than at registration.
template <const std::string& Value>
int GetStatic(lua_State* L)
{
    return PushText(L, Value);
}

// Takes 21 arguments by position: texts at 2 to 12, the orientation at 13 and handlers at 14 to
// 22. Missing texts become "", and a handler that is not a function becomes 0, the id
// QRVProxyLuaUtil treats as no handler.
int InitLuaProxy(lua_State* L)
{
    std::string text[11];
    for (int i = 0; i < 11; ++i)
        text[i] = String(L, 2 + i);
    const int orientation = Int(L, 13);
    int handler[9];
    for (int i = 0; i < 9; ++i)
        handler[i] = Function(L, 14 + i);
    QRVProxyUtil::InitLuaProxy(text[0], text[1], text[2], text[3], text[4], text[5], text[6], text[7], text[8],
                               text[9], text[10], orientation, handler[0], handler[1], handler[2], handler[3],
                               handler[4], handler[5], handler[6], handler[7], handler[8]);
    return 0;
}

int OnGameToProxyEventLua(lua_State* L)
{
    QRVProxyUtil::OnGameToProxyEventLua(String(L, 2), Params(L, 3));
    return 0;
}

int DestroyProxy(lua_State*)
{
    QRVProxyUtil::DestroyProxy();
    return 0;
}

int RunPendingCallbacks(lua_State*)
{
    QRVProxyUtil::RunPendingCallbacks();
    return 0;
}

// Pushes the native pointer under the type name that the map's methods check for. The class has no
// collector, so dropping the Lua value does not free the map; ReleaseQRVProxyParams is the call
// that hands it back to the facade.
int NewQRVProxyParams(lua_State* L)
{
    tolua_pushusertype(L, QRVProxyUtil::NewQRVProxyParams(), "QRVProxyParams");
    return 1;
}

// The map's box is emptied first: a script that keeps it gets a Lua error.
int ReleaseQRVProxyParams(lua_State* L)
{
    QRVProxyParams* params = Params(L, 2);
    if (params == nullptr)
        return 0;
    DetachLuaObject(L, 2, "QRVProxyParams");
    QRVProxyUtil::ReleaseQRVProxyParams(params);
    return 0;
}

int InitPluginsLua(lua_State* L)
{
    QRVProxyUtil::InitPluginsLua(Params(L, 2));
    return 0;
}

// Lua supplies only the first text; the second is fixed here, so an extra Lua argument has no
// effect.
int SendLoginMessage(lua_State* L)
{
    QRVProxyUtil::SendLoginMessage(String(L, 2), "");
    return 0;
}

// Reads the arguments into locals in Lua order, then pushes the text the facade returns. Prices
// are narrowed to float and the quantity is cut toward zero, so 2.9 becomes 2. The facade's last
// text is fixed here.
int QueryProductOrder(lua_State* L)
{
    const float priceRmb = Float(L, 2);
    const float priceYuanbao = Float(L, 3);
    const std::string productId = String(L, 4);
    const int quantity = Int(L, 5);
    const std::string productName = String(L, 6);
    return PushText(L, QRVProxyUtil::QueryProductOrder(priceRmb, priceYuanbao, productId, quantity, productName, ""));
}

int Reset(lua_State*)
{
    QRVProxyUtil::Reset();
    return 0;
}

int GetPp(lua_State* L)
{
    return PushText(L, QRVProxyUtil::GetPp());
}

int GetUseSDK(lua_State* L)
{
    tolua_pushnumber(L, QRVProxyUtil::s_nUseSDK);
    return 1;
}

int GetIsSDKLogin(lua_State* L)
{
    return PushFlag(L, CQRVProxyPluginManager::Instance()->GetIsSDKLogin());
}

int CreatePlugin(lua_State* L)
{
    QRVProxyUtil::CreatePlugin(String(L, 2));
    return 0;
}

int GetIsShowUserCenter(lua_State* L)
{
    return PushFlag(L, CQRVProxyPluginManager::Instance()->GetIsShowUserCenter());
}

// Writes the facade's flag without a setter and returns it as stored, so a call with no argument
// yields false.
int SetIsOfflineGame(lua_State* L)
{
    QRVProxyUtil::s_IsOfflineGame = Bool(L, 2);
    return PushFlag(L, QRVProxyUtil::s_IsOfflineGame);
}

// The command is copied off the Lua stack before the facade runs, because the stack may be cleared
// meanwhile. That copy is the result: Lua gets its own command back, not an answer from the
// plugin.
int CallFunmobiPlugin(lua_State* L)
{
    QRVProxyParams* params = Params(L, 2);
    const std::string command = String(L, 3);
    QRVProxyUtil::CallFunmobiPlugin(params, command);
    return PushText(L, command);
}

int GetTransactionIdentifer(lua_State* L)
{
    return PushText(L, QRVProxyUtil::GetTransactionIdentifer());
}

int GetProductIdentifier(lua_State* L)
{
    const QRVProxyStoreTransaction* transaction = Transaction();
    return PushText(L, transaction != nullptr ? transaction->strProductIdentifier : std::string());
}

int GetEncodedReceipt(lua_State* L)
{
    const QRVProxyStoreTransaction* transaction = Transaction();
    return PushText(L, transaction != nullptr ? transaction->strEncodedReceipt : std::string());
}

// Without a transaction Lua gets 0, just as the two text getters above yield "", so a script needs
// no nil check.
int GetQuantity(lua_State* L)
{
    const QRVProxyStoreTransaction* transaction = Transaction();
    tolua_pushnumber(L, transaction != nullptr ? transaction->nQuantity : 0);
    return 1;
}

int CallTDTrackingPlugin(lua_State* L)
{
    QRVProxyParams* params = Params(L, 2);
    const std::string event = String(L, 3);
    QRVProxyUtil::CallTDTrackingPlugin(params, event);
    return PushText(L, event);
}

// Unlike the other calls that take a map, this one never passes null: nil or a wrong type is
// replaced by an empty map.
int GameToProxyBeforeInit(lua_State* L)
{
    const std::string event = String(L, 2);
    // Lives in this frame, so a pointer to it is valid only until this function returns.
    QRVProxyParams empty;
    QRVProxyParams* params = Params(L, 3);
    QRVProxyUtil::GameToProxyBeforeInit(event, params != nullptr ? params : &empty);
    return PushText(L, event);
}

int GetIsGoogleLogin(lua_State* L)
{
    return PushFlag(L, QRVProxyUtil::s_isGoogleLogin);
}

int GetSdkVersion(lua_State* L)
{
    return PushText(L, QRVProxyUtil::GetSdkVersion());
}

int SetLogLevel(lua_State* L)
{
    QRVProxyUtil::SetLogLevel(Int(L, 2));
    return 0;
}

int AcknowledgePendingPayment(lua_State* L)
{
    return PushFlag(L, QRVProxyUtil::AcknowledgePendingPayment(String(L, 2)));
}

// Registered in this order.
const LuaBinding kFunctions[] = {
    {"InitLuaProxy", Caught<InitLuaProxy>},
    {"SetRoleName", Caught<SetText<QRVProxyUtil::SetRoleName>>},
    {"SetRoleID", Caught<SetText<QRVProxyUtil::SetRoleID>>},
    {"SetOprID", Caught<SetText<QRVProxyUtil::SetOprID>>},
    {"SetServerID", Caught<SetText<QRVProxyUtil::SetServerID>>},
    {"SetPassport", Caught<SetText<QRVProxyUtil::SetPassport>>},
    {"OnGameToProxyEventLua", Caught<OnGameToProxyEventLua>},
    {"DestroyProxy", Caught<DestroyProxy>},
    {"NewQRVProxyParams", Caught<NewQRVProxyParams>},
    {"ReleaseQRVProxyParams", Caught<ReleaseQRVProxyParams>},
    {"InitPluginsLua", Caught<InitPluginsLua>},
    {"SetDebugMode", Caught<SetFlag<QRVProxyUtil::SetDebugMode>>},
    {"IsAccountPluginLogin", Caught<GetFlag<QRVProxyUtil::IsAccountPluginLogin>>},
    {"SendLoginMessage", Caught<SendLoginMessage>},
    {"QueryProductOrder", Caught<QueryProductOrder>},
    {"SetNotifyUrl", Caught<SetText<QRVProxyUtil::SetNotifyUrl>>},
    {"Reset", Caught<Reset>},
    {"GetOperator", Caught<GetStatic<QRVProxyUtil::s_strOperator>>},
    {"GetBindAction", Caught<GetStatic<QRVProxyUtil::s_strBindAction>>},
    {"GetPp", Caught<GetPp>},
    {"GetPlugins", Caught<GetStatic<QRVProxyUtil::s_strPlugins>>},
    {"GetUseSDK", Caught<GetUseSDK>},
    {"GetIsSDKLogin", Caught<GetIsSDKLogin>},
    {"CreatePlugin", Caught<CreatePlugin>},
    {"GetIsShowUserCenter", Caught<GetIsShowUserCenter>},
    {"IsSelfUpdate", Caught<GetFlag<QRVProxyUtil::IsSelfUpdate>>},
    {"SetIsOfflineGame", Caught<SetIsOfflineGame>},
    {"SetRoleLevel", Caught<SetTextAndReturn<QRVProxyUtil::SetRoleLevel>>},
    {"SetServerName", Caught<SetTextAndReturn<QRVProxyUtil::SetServerName>>},
    {"FinishTransaction", Caught<SetTextAndReturn<QRVProxyUtil::FinishTransaction>>},
    {"SetQzoneID", Caught<SetTextAndReturn<QRVProxyUtil::SetQzoneID>>},
    {"CallFunmobiPlugin", Caught<CallFunmobiPlugin>},
    {"GetTransactionID", Caught<GetStatic<QRVProxyUtil::s_sTransactionid>>},
    {"GetTransactionIdentifer", Caught<GetTransactionIdentifer>},
    {"GetProductIdentifier", Caught<GetProductIdentifier>},
    {"GetEncodedReceipt", Caught<GetEncodedReceipt>},
    {"GetQuantity", Caught<GetQuantity>},
    {"SetUseInner", Caught<SetFlag<QRVProxyUtil::SetUseInner>>},
    {"GetUseInner", Caught<GetFlag<QRVProxyUtil::GetUseInner>>},
    {"SetIsInReviewState", Caught<SetFlag<QRVProxyUtil::SetIsInReviewState>>},
    {"GetIsInReviewState", Caught<GetFlag<QRVProxyUtil::GetIsInReviewState>>},
    {"SetRefreshToken", Caught<SetText<QRVProxyUtil::SetRefreshToken>>},
    {"SetAccessToken", Caught<SetText<QRVProxyUtil::SetAccessToken>>},
    {"CallTDTrackingPlugin", Caught<CallTDTrackingPlugin>},
    {"GameToProxyBeforeInit", Caught<GameToProxyBeforeInit>},
    {"SetRoleBalance", Caught<SetTextAndReturn<QRVProxyUtil::SetRoleBalance>>},
    {"SetRoleVIP", Caught<SetTextAndReturn<QRVProxyUtil::SetRoleVIP>>},
    {"SetRoleParty", Caught<SetTextAndReturn<QRVProxyUtil::SetRoleParty>>},
    {"SetTotalPay", Caught<SetTextAndReturn<QRVProxyUtil::SetTotalPay>>},
    {"GetUuid", Caught<GetStatic<QRVProxyUtil::s_uuid>>},
    {"GetToken", Caught<GetStatic<QRVProxyUtil::s_token>>},
    {"GetUid", Caught<GetStatic<QRVProxyUtil::s_uid>>},
    {"GetOrderNo", Caught<GetStatic<QRVProxyUtil::s_orderNo>>},
    {"GetIsGoogleLogin", Caught<GetIsGoogleLogin>},
    // Additions after the original set.
    {"RunPendingCallbacks", Caught<RunPendingCallbacks>},
    {"GetSdkVersion", Caught<GetSdkVersion>},
    {"SetLogLevel", Caught<SetLogLevel>},
    {"AcknowledgePendingPayment", Caught<AcknowledgePendingPayment>},
};

}  // namespace

// Runs while the QRVProxyUtil class table is open, since tolua_function writes into the table on
// top of the stack. A new entry in kFunctions is enough to publish a function.
void RegisterLuaQRVProxyUtil(lua_State* L)
{
    for (const LuaBinding& binding : kFunctions)
        tolua_function(L, binding.name, binding.function);
}

}  // namespace QRVProxy

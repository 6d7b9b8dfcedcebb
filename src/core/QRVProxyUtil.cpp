#include "qrvproxysdk/QRVProxyUtil.h"

#include "core/CSingleT.h"
#include "core/QRVProxyCore.h"
#include "core/QRVProxyGameThread.h"
#include "jni/QRVProxyJniDiagnostics.h"
#include "plugin/CQRVProxyPluginManager.h"
#include "plugin/QRVProxyDowncast.h"
#include "qrvproxysdk/QRVProxyConstants.h"
#include "qrvproxysdk/QRVProxyGameProxyBridge.h"

namespace QRVProxy {

// These statics belong to the class and not to the core, so DestroyNow leaves their values as they
// are.
bool QRVProxyUtil::b_logoutFromGame = false;
std::string QRVProxyUtil::s_sChannel;
std::string QRVProxyUtil::s_strOperator;
std::string QRVProxyUtil::s_strPlugins;
int QRVProxyUtil::s_nUseSDK = 0;
std::string QRVProxyUtil::s_strBindAction;
bool QRVProxyUtil::s_IsOfflineGame = false;
std::string QRVProxyUtil::s_token;
std::string QRVProxyUtil::s_uuid;
std::string QRVProxyUtil::s_uid;
bool QRVProxyUtil::s_isGoogleLogin = false;
std::string QRVProxyUtil::s_orderNo;
std::string QRVProxyUtil::s_sTransactionid;

namespace {

CQRVProxyPluginManager* Manager()
{
    return CQRVProxyPluginManager::Instance();
}

// Casts the account plugin to the base that has m_strNotifyUrl and m_strPort. The result can be
// null, so both callers test it.
CQRVProxyPlugin* AccountPluginBase()
{
    return As<CQRVProxyPlugin>(Manager()->m_pAccountPlugin);
}

// A template, so that each plugin pointer of the manager can be passed with its own static type. A
// plugin for which As gives null is passed over.
template <typename Protocol>
void SetPluginDebugMode(Protocol* plugin, bool on)
{
    if (auto* base = As<CQRVProxyPlugin>(plugin))
        base->SetDebugMode(on);
}

// A core and manager that DestroyProxy gave up while they were still in use
// further up the stack, when the game initialised again before the outermost
// call returned.
std::vector<QRVProxyCore*> s_retiredCores;
std::vector<CQRVProxyPluginManager*> s_retiredManagers;

// Frees the retired objects, cores before managers, the same order as in DestroyNow. Clearing each
// list afterwards makes a second run harmless, since it finds no pointer to delete again.
void DeleteRetired()
{
    for (QRVProxyCore* core : s_retiredCores) delete core;
    s_retiredCores.clear();
    for (CQRVProxyPluginManager* manager : s_retiredManagers) delete manager;
    s_retiredManagers.clear();
}

void DestroyNow()
{
    QRVProxyGameThread::Abandon();
    QRVProxyGameThread::DropPending("at DestroyProxy");
    DeleteRetired();
    if (CSingleT<QRVProxyCore>::ms_pObject != nullptr) {
        delete CSingleT<QRVProxyCore>::ms_pObject;
        CSingleT<QRVProxyCore>::ms_pObject = nullptr;
    }
    if (CQRVProxyPluginManager::ms_pObject != nullptr) {
        delete CQRVProxyPluginManager::ms_pObject;
        CQRVProxyPluginManager::ms_pObject = nullptr;
    }
}

// InitProxy after a DestroyProxy that waits for the outermost call: the new
// session gets new objects, the old ones go when that call returns.
void StartAfreshIfDestroyed()
{
    // A true result means that waiting work was called off. Left in place, DestroyNow would delete
    // the new session's objects as soon as the outermost call returned.
    if (!QRVProxyGameThread::WithdrawDeferred())
        return;
    if (QRVProxyCore* core = CSingleT<QRVProxyCore>::ms_pObject)
        s_retiredCores.push_back(core);
    // Cleared without a delete, because frames further up the stack may still use the old core.
    // The retired list now holds the pointer that will free it.
    CSingleT<QRVProxyCore>::ms_pObject = nullptr;
    if (CQRVProxyPluginManager* manager = CQRVProxyPluginManager::ms_pObject)
        s_retiredManagers.push_back(manager);
    CQRVProxyPluginManager::ms_pObject = nullptr;
    // Replaces the withdrawn teardown with one that touches the retired lists and leaves the new
    // core and manager alone.
    QRVProxyGameThread::DeferToOutermost(&DeleteRetired);
}

}  // namespace

bool QRVProxyUtil::InitProxy(const std::string& serverAddr, const std::string& pushAddr, const std::string& appName,
                             const std::string& unused, const std::string& servicePath, const std::string& device,
                             const std::string& mac, const std::string& model, const std::string& version,
                             const std::string& channel, const std::string& pluginList,
                             QRVProxyGameProxyBridge* bridge, GetStringSyncFunc getStringSync,
                             GetStringAsyncFunc getStringAsync, ShowWaitingFunc showWaiting,
                             ShowTextFunc showNotification, ShowTextFunc showErrorBox, WriteValueFunc writeValue,
                             ReadValueFunc readValue, ShowTextFunc unusedCallback, ShowTextFunc handleGameLogin,
                             DeviceOrientation orientation)
{
    QRVProxyGameThread::Adopt();
    return Guarded([&] {
        StartAfreshIfDestroyed();
        CQRVProxyPluginManager::InitPluginsType();
        return Core()->Init(serverAddr, pushAddr, appName, unused, servicePath, device, mac, model, version, channel,
                            pluginList, bridge, getStringSync, getStringAsync, showWaiting, showNotification,
                            showErrorBox, writeValue, readValue, unusedCallback, handleGameLogin, orientation);
    });
}

bool QRVProxyUtil::InitLuaProxy(const std::string& serverAddr, const std::string& pushAddr,
                                const std::string& appName, const std::string& unused,
                                const std::string& servicePath, const std::string& device, const std::string& mac,
                                const std::string& model, const std::string& version, const std::string& channel,
                                const std::string& pluginList, int orientation, int getStringSyncFunc,
                                int getStringAsyncFunc, int waitingViewFunc, int showNotificationFunc,
                                int showErrorBoxFunc, int unusedFunc, int onProxyToGameEventFunc,
                                int writeValueFunc, int readValueFunc)
{
    QRVProxyGameThread::Adopt();
    return Guarded([&] {
        StartAfreshIfDestroyed();
        CQRVProxyPluginManager::InitPluginsType();
        return Core()->InitLua(serverAddr, pushAddr, appName, unused, servicePath, device, mac, model, version, channel,
                               pluginList, orientation, getStringSyncFunc, getStringAsyncFunc, waitingViewFunc,
                               showNotificationFunc, showErrorBoxFunc, unusedFunc, onProxyToGameEventFunc,
                               writeValueFunc, readValueFunc);
    });
}

// Inside a game handler or a transfer function the objects are still in use
// further up the stack; they go when the outermost library call returns.
// From another thread (an activity's onDestroy) it is handed to the game
// thread like a native, and takes effect there.
void QRVProxyUtil::DestroyProxy()
{
    // What waits for the game thread belongs to the session that ends.
    if (QRVProxyGameThread::OnGameThread())
        QRVProxyGameThread::DropPending("at DestroyProxy");
    QRVProxyGameThread::Run("DestroyProxy", [] { QRVProxyGameThread::DeferToOutermost(&DestroyNow); });
}

// Entering the library runs what other threads left for the game thread;
// on another thread the entry is refused.
void QRVProxyUtil::RunPendingCallbacks()
{
    Guarded([] {});
}

void QRVProxyUtil::Reset()
{
    return Guarded([&] { Core()->Reset(); });
}

void QRVProxyUtil::SetLuaState(lua_State* L)
{
    return Guarded([&] {
        QRVProxyCore::ms_pHostLuaState = L;
        Core()->SetLuaState(L);
    });
}

void QRVProxyUtil::OnGameToProxyEvent(const std::string& event, const QRVProxyParams& params)
{
    return Guarded([&] {
        // Logging in and entering the game store the server and role.
        QRVProxyCore::SharedValuesChanged();
        if (QRVProxyGameProxyBridge* bridge = Core()->Bridge())
            bridge->OnGameToProxyEvent(event, params);
        else if (event == kEventPay)
            AndroidLogError("pay refused: \"event_pay\" before InitProxy");
    });
}

void QRVProxyUtil::OnGameToProxyEventLua(const std::string& event, QRVProxyParams* params)
{
    return Guarded([&] {
        if (params != nullptr)
            OnGameToProxyEvent(event, *params);
    });
}

void QRVProxyUtil::OnProxyToGameEvent(const std::string& event, const std::string& data)
{
    return Guarded([&] { Core()->OnProxyToGameEvent(event, data); });
}

void QRVProxyUtil::GameToProxyBeforeInit(const std::string& event, QRVProxyParams* /*params*/)
{
    return Guarded([&] { Core()->Log("====>GameToProxyBeforeInit ", event); });
}

const char* QRVProxyUtil::GetChannel()
{
    return Guarded([&] {
        s_sChannel = Core()->Channel();
        return s_sChannel.c_str();
    });
}

void QRVProxyUtil::SetServerID(const std::string& id)
{
    return Guarded([&] { Core()->SetShared(QRVProxyCore::Shared::ServerID, id); });
}
void QRVProxyUtil::SetServerName(const std::string& name)
{
    return Guarded([&] { Core()->SetShared(QRVProxyCore::Shared::ServerName, name); });
}
std::string QRVProxyUtil::GetServerName()
{
    return Guarded([&] { return Core()->ServerName(); });
}
void QRVProxyUtil::SetOprID(const std::string& id)
{
    return Guarded([&] { Core()->SetOprID(id); });
}
void QRVProxyUtil::SetRoleID(const std::string& id)
{
    return Guarded([&] { Core()->SetShared(QRVProxyCore::Shared::RoleID, id); });
}
void QRVProxyUtil::SetRoleName(const std::string& name)
{
    return Guarded([&] { Core()->SetShared(QRVProxyCore::Shared::RoleName, name); });
}
void QRVProxyUtil::SetRoleLevel(const std::string& level)
{
    return Guarded([&] { Core()->SetShared(QRVProxyCore::Shared::RoleLevel, level); });
}
void QRVProxyUtil::SetRoleBalance(const std::string& balance)
{
    return Guarded([&] { Core()->SetShared(QRVProxyCore::Shared::RoleBalance, balance); });
}
void QRVProxyUtil::SetRoleParty(const std::string& party)
{
    return Guarded([&] { Core()->SetShared(QRVProxyCore::Shared::RoleParty, party); });
}
void QRVProxyUtil::SetTotalPay(const std::string& totalPay)
{
    return Guarded([&] { Core()->SetShared(QRVProxyCore::Shared::TotalPay, totalPay); });
}
void QRVProxyUtil::SetPassport(const std::string& passport)
{
    return Guarded([&] { Core()->SetPassport(passport); });
}
void QRVProxyUtil::SetQzoneID(const std::string& /*id*/) {}

void QRVProxyUtil::SetRoleVIP(const std::string& vip)
{
    return Guarded([&] {
        Core()->Log("set role vip ");
        Core()->SetShared(QRVProxyCore::Shared::RoleVIP, vip);
    });
}

void QRVProxyUtil::SetNotifyUrl(const std::string& url)
{
    return Guarded([&] {
        if (CQRVProxyPlugin* plugin = AccountPluginBase())
            plugin->m_strNotifyUrl = url;
    });
}

void QRVProxyUtil::SetAccessToken(const std::string& token)
{
    return Guarded([&] { Core()->SetAccessToken(token); });
}
void QRVProxyUtil::SetRefreshToken(const std::string& token)
{
    return Guarded([&] { Core()->SetRefreshToken(token); });
}
void QRVProxyUtil::SetDeviceToken(const std::string& token)
{
    return Guarded([&] { Core()->SetDeviceToken(token); });
}
std::string QRVProxyUtil::GetDeviceToken()
{
    return Guarded([&] { return Core()->GetDeviceToken(); });
}
bool QRVProxyUtil::IsAccountPluginLogin()
{
    return Guarded([&] { return Core()->IsAccountPluginLogin(); });
}
bool QRVProxyUtil::IsAccountPluginTry()
{
    return Guarded([&] { return Core()->IsAccountPluginTry(); });
}

std::string QRVProxyUtil::GetPp()
{
    return Guarded([&] {
        CQRVProxyPlugin* plugin = AccountPluginBase();
        return plugin != nullptr ? plugin->m_strPort : std::string();
    });
}

bool QRVProxyUtil::GetIsInReviewState()
{
    return Guarded([&] { return Core()->InReviewState(); });
}
void QRVProxyUtil::SetIsInReviewState(bool inReview)
{
    return Guarded([&] { Core()->SetInReviewState(inReview); });
}
bool QRVProxyUtil::GetUseInner()
{
    return Guarded([&] { return Core()->UsesInner(); });
}
void QRVProxyUtil::SetUseInner(bool useInner)
{
    return Guarded([&] { Core()->SetUseInner(useInner); });
}
void QRVProxyUtil::SetLogoutFromGame(bool fromGame)
{
    return Guarded([&] { b_logoutFromGame = fromGame; });
}
bool QRVProxyUtil::GetLogoutFromGame()
{
    return Guarded([&] { return b_logoutFromGame; });
}

void QRVProxyUtil::SetDebugMode(bool on)
{
    return Guarded([&] {
        SetJavaDiagnosticsDebugMode(on);
        CQRVProxyPluginManager* manager = Manager();
        const bool hasAccount = manager->m_pAccountPlugin != nullptr;
        if (hasAccount)
            SetPluginDebugMode(manager->m_pAccountPlugin, on);
        if (hasAccount && manager->m_pADPlugin != nullptr)
            SetPluginDebugMode(manager->m_pADPlugin, on);
        if (hasAccount && manager->m_pIAPPlugin != nullptr)
            SetPluginDebugMode(manager->m_pIAPPlugin, on);
        if (hasAccount && manager->m_pBlogPlugin != nullptr)
            SetPluginDebugMode(manager->m_pBlogPlugin, on);
        if (manager->m_pQAPlugin != nullptr)
            SetPluginDebugMode(manager->m_pQAPlugin, on);
    });
}

std::string QRVProxyUtil::GetTransactionIdentifer()
{
    return Guarded([&] {
        const QRVProxyStoreTransaction* transaction = Core()->StoreTransaction();
        return transaction != nullptr ? transaction->strTransactionIdentifier : std::string();
    });
}

std::vector<std::string> QRVProxyUtil::GetPluginList()
{
    return Guarded([&] { return Core()->Plugins(); });
}

// This and HideWaitingView have empty bodies, so calling them changes nothing on the screen.
void QRVProxyUtil::ShowWaitingView() {}
void QRVProxyUtil::HideWaitingView() {}

QRVProxyParams* QRVProxyUtil::NewQRVProxyParams()
{
    // The caller owns the object and hands it back through ReleaseQRVProxyParams, which pairs this
    // new with its delete.
    return new QRVProxyParams();
}

void QRVProxyUtil::ReleaseQRVProxyParams(QRVProxyParams* params)
{
    // Null is allowed, since delete ignores it. Any other pointer must come from new and be
    // released just once.
    delete params;
}

}  // namespace QRVProxy

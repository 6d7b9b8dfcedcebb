/*
 * Holds the configuration the host passes in and carries requests from the plugins to the host.
 * Init takes C++ callbacks and InitLua takes Lua function ids; later calls look in m_native and
 * m_lua to find where to go, while game events leave through the bridge. The plugin list is split
 * into ids here, and IsInited checks them against the plugin manager's objects. Lua ids must be
 * given back: InitLua releases the old ones, Reset releases all but the two value handlers, and
 * the destructor releases those as well.
 */
#include "core/QRVProxyCore.h"

#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJavaMember.h"
#include "lua/QRVProxyLuaUtil.h"
#include "plugin/CQRVProxyPlugin.h"
#include "plugin/CQRVProxyPluginManager.h"
#include "plugin/QRVProxyDowncast.h"
#include "qrvproxysdk/QRVProxyGameProxyBridge.h"
#include "qrvproxysdk/QRVProxyStringUtil.h"
#include "qrvproxysdk/QRVProxyToluaHelpers.h"
#include "qrvproxysdk/QRVProxyUtil.h"

namespace QRVProxy {

namespace {

CQRVProxyPlugin* CurrentAccountPluginBase()
{
    auto* account = CQRVProxyPluginManager::Instance()->m_pAccountPlugin;
    return As<CQRVProxyPlugin>(account);
}

}  // namespace

// The constructor copies this pointer once, so it has to be set before the core is created; a
// later change does not reach m_pLuaState by itself.
lua_State* QRVProxyCore::ms_pHostLuaState = nullptr;

QRVProxyCore::QRVProxyCore() : m_pLuaState(ms_pHostLuaState)
{
    Log(" QRVProxyCore init.....");
    SharedValuesChanged();
}

QRVProxyCore::~QRVProxyCore()
{
    Log("~QRVProxyCore().....");
    // Reset leaves the value handlers alone, so they need the separate release that follows. The
    // bridge the core owns still exists here, because members are destroyed after this body.
    Reset();
    ReleaseValueHandlers();
    SharedValuesChanged();
}

void QRVProxyCore::StoreConfiguration(const std::string& serverAddr, const std::string& pushAddr,
                                      const std::string& appName, const std::string& servicePath,
                                      const std::string& device, const std::string& mac, const std::string& model,
                                      const std::string& version, const std::string& channel)
{
    m_strServerAddr = serverAddr;
    m_strAppName = appName;
    m_strServicePath = servicePath;
    m_strDevice = device;
    m_strMac = mac;
    m_strModel = model;
    m_strVersion = version;
    m_strChannel = channel;
    m_strPushAddr = pushAddr;
}

bool QRVProxyCore::Init(const std::string& serverAddr, const std::string& pushAddr, const std::string& appName,
                        const std::string& /*unused*/, const std::string& servicePath, const std::string& device,
                        const std::string& mac, const std::string& model, const std::string& version,
                        const std::string& channel, const std::string& pluginList, QRVProxyGameProxyBridge* bridge,
                        GetStringSyncFunc getStringSync, GetStringAsyncFunc getStringAsync,
                        ShowWaitingFunc showWaiting, ShowTextFunc showNotification, ShowTextFunc showErrorBox,
                        WriteValueFunc writeValue, ReadValueFunc readValue, ShowTextFunc /*unusedCallback*/,
                        ShowTextFunc handleGameLogin, DeviceOrientation orientation)
{
    StoreConfiguration(serverAddr, pushAddr, appName, servicePath, device, mac, model, version, channel);
    m_pBridge = bridge;
    m_bUseInner = false;
    m_bInReviewState = false;
    // A host may pass no bridge; the core's own then stands in, so events have a receiver after
    // Init.
    if (m_pBridge == nullptr)
        m_pBridge = OwnBridge();
    m_eOrientation = orientation;
    SetPluginList(pluginList);

    // Filled by position. The notification, error box and login callbacks share one function type,
    // so swapping them would compile and show texts in the wrong place.
    m_native = {getStringSync, getStringAsync, showWaiting, showNotification,
                showErrorBox,  writeValue,     readValue,   handleGameLogin};

    Log("QRVProxyCore::Init channel = ", channel);
    return true;
}

bool QRVProxyCore::InitLua(const std::string& serverAddr, const std::string& pushAddr, const std::string& appName,
                           const std::string& /*unused*/, const std::string& servicePath, const std::string& device,
                           const std::string& mac, const std::string& model, const std::string& version,
                           const std::string& channel, const std::string& pluginList, int orientation,
                           int getStringSyncFunc, int getStringAsyncFunc, int waitingViewFunc,
                           int showNotificationFunc, int showErrorBoxFunc, int unusedFunc,
                           int onProxyToGameEventFunc, int writeValueFunc, int readValueFunc)
{
    StoreConfiguration(serverAddr, pushAddr, appName, servicePath, device, mac, model, version, channel);
    // A second InitLuaProxy without DestroyProxy replaces the handlers.
    ReleaseEventHandlers();
    // The old ids must be released before m_lua is overwritten below, or nothing would remember
    // them.
    ReleaseValueHandlers();
    // Nothing will call this function, so its reference is given back at once instead of being
    // held.
    ReleaseLuaHandler(unusedFunc);
    if (m_pBridge == nullptr)
        m_pBridge = OwnBridge();
    // The bridge gets a copy of the id; the one in m_lua is the copy that gets released. Reset
    // therefore zeroes the bridge's copy too.
    m_pBridge->m_nfnOnProxyToGameEvent = onProxyToGameEventFunc;
    m_eOrientation = static_cast<DeviceOrientation>(orientation);
    SetPluginList(pluginList);

    m_lua = {getStringSyncFunc, getStringAsyncFunc, waitingViewFunc, showNotificationFunc,
             showErrorBoxFunc,  writeValueFunc,     readValueFunc,   onProxyToGameEventFunc};

    Log("m_nfnGetStringSyncFunc = ", QRVProxyStringUtil::IntToStr(m_lua.getStringSync));
    return true;
}

void QRVProxyCore::SetPluginList(const std::string& pluginList)
{
    // Static, so the count runs on across core objects. If one core used revision 1, the next
    // core's first list gets 2, and a cached revision cannot match a different list by accident.
    static unsigned s_nRevisions = 0;
    m_vecPlugins.clear();
    QRVProxyStringUtil::Parse2Tokens(pluginList, ",", m_vecPlugins);
    m_nPluginListRevision = ++s_nRevisions;
    m_vecPluginLines.clear();
    m_vecPluginLines.reserve(m_vecPlugins.size());
    // One entry per id, at the same index, which IsInited relies on. The log texts are built once
    // here because IsInited can be called repeatedly.
    for (const std::string& id : m_vecPlugins) m_vecPluginLines.push_back({"strPlugin = " + id, "plugin " + id});
}

bool QRVProxyCore::IsInited()
{
    if (m_vecPlugins.empty()) {
        Log("has no plugin");
        return false;
    }
    // Each entry is the address of a plugin pointer, or null, so the current plugin is read at
    // every check. The list is indexed by the ids' positions and must have at least as many
    // entries.
    const std::vector<CQRVProxyPlugin* const*>& listed = CQRVProxyPluginManager::Instance()->ListedPlugins();
    for (std::size_t i = 0; i < m_vecPlugins.size(); ++i) {
        CQRVProxyPlugin* plugin = listed[i] != nullptr ? *listed[i] : nullptr;
        ListedIdLines& lines = m_vecPluginLines[i];
        // A ready plugin is logged once and then passed silently. With two plugins and the second
        // not ready, the first check logs both and later ones log the second alone. A plugin that
        // stops being ready is logged again.
        if (plugin != nullptr && plugin->m_bInited && lines.initedWritten)
            continue;
        Log(lines.check);
        if (plugin == nullptr) {
            Log("plugin is null");
            return false;
        }
        if (!plugin->m_bInited) {
            Log("plugin is no inited");
            return false;
        }
        Log("plugin is inited");
        lines.initedWritten = true;
    }
    return true;
}

namespace {

constexpr JavaStatic<void()> kClearMediators{"clearMediators",
                                             "QRVProxyUtil::Reset after a logout the game asked for",
                                             {},
                                             false,
                                             "forget every mediator's state, so the next session starts clean"};
const char* const kUtilsClass = "base/proxy/utils/QRVProxyUtils";

}  // namespace

JavaContract QRVProxyCore::JavaCalls()
{
    return {{kUtilsClass, kClearMediators.Contract()}};
}

// Takes the field by reference and zeroes it, so a second release finds 0 and does nothing.
// Without a Lua state the id is still forgotten.
void QRVProxyCore::ReleaseLuaHandler(int& handler)
{
    if (handler != 0 && m_pLuaState != nullptr)
        QRVProxy_tolua_remove_function_by_refid(m_pLuaState, handler);
    handler = 0;
}

void QRVProxyCore::ReleaseEventHandlers()
{
    // Pointers to the fields, not copies of the ids, so that each field itself ends up as 0.
    for (int* handler : {&m_lua.onProxyToGameEvent, &m_lua.getStringSync, &m_lua.getStringAsync, &m_lua.waitingView,
                         &m_lua.showNotification, &m_lua.showErrorBox})
        ReleaseLuaHandler(*handler);
}

// Reset keeps these.
void QRVProxyCore::ReleaseValueHandlers()
{
    for (int* handler : {&m_lua.writeValue, &m_lua.readValue}) ReleaseLuaHandler(*handler);
}

// Made on first need and reused afterwards. m_pOwnBridge owns it, while m_pBridge may point to it
// or to the host's bridge and so must not be used to delete.
QRVProxyGameProxyBridge* QRVProxyCore::OwnBridge()
{
    if (m_pOwnBridge == nullptr)
        m_pOwnBridge = std::make_unique<QRVProxyGameProxyBridge>();
    return m_pOwnBridge.get();
}

void QRVProxyCore::Reset()
{
    // Done before the handlers are released, so the bridge no longer holds the id of a function
    // that Lua has dropped.
    if (m_pBridge != nullptr)
        m_pBridge->m_nfnOnProxyToGameEvent = 0;
    ReleaseEventHandlers();

    // The flag works once: it is cleared here, so the next Reset counts as an SDK logout unless
    // the game asks again. Only a logout from the game clears the Java mediators.
    if (QRVProxyUtil::b_logoutFromGame) {
        Log("Logout from game");
        QRVProxyUtil::b_logoutFromGame = false;
        kClearMediators(kUtilsClass);
    } else {
        Log("Logout from sdk");
    }
}

void QRVProxyCore::OnProxyToGameEvent(const std::string& event, const std::string& data)
{
    if (m_pBridge != nullptr)
        m_pBridge->OnProxyToGameEvent(event, data);
}

bool QRVProxyCore::IsAccountPluginLogin()
{
    auto* account = CQRVProxyPluginManager::Instance()->m_pAccountPlugin;
    return account != nullptr && account->IsLogin();
}

bool QRVProxyCore::IsAccountPluginTry()
{
    auto* account = CQRVProxyPluginManager::Instance()->m_pAccountPlugin;
    return account != nullptr && account->IsTryAccount();
}

void QRVProxyCore::SetAccessToken(std::string token)
{
    CQRVProxyPlugin* plugin = CurrentAccountPluginBase();
    // An empty token is ignored and the previous one stays. The access token is kept in the
    // plugin's m_strWord and the refresh token in m_strPort, so neither can be stored without an
    // account plugin.
    if (plugin != nullptr && !token.empty())
        plugin->m_strWord = std::move(token);
}

void QRVProxyCore::SetRefreshToken(std::string token)
{
    CQRVProxyPlugin* plugin = CurrentAccountPluginBase();
    if (plugin != nullptr && !token.empty())
        plugin->m_strPort = std::move(token);
}

// Kept in the core itself, so it needs no account plugin; an empty token is accepted and clears
// the old one.
void QRVProxyCore::SetDeviceToken(std::string token)
{
    m_strDeviceToken = std::move(token);
}

std::string QRVProxyCore::GetDeviceToken()
{
    return m_strDeviceToken;
}

bool QRVProxyCore::GetStringAsync(const std::string& connName, const std::string& url)
{
    // A native callback takes precedence and the Lua handler is then not run, so one request is
    // not sent twice.
    if (m_native.getStringAsync != nullptr)
        return m_native.getStringAsync(connName, url);
    if (m_lua.getStringAsync != 0)
        QRVProxyLuaUtil::ExecuteFuncString2(m_pLuaState, m_lua.getStringAsync, connName, url);
    return false;
}

bool QRVProxyCore::GetStringSync(const std::string& connName, const std::string& url, std::string& response)
{
    if (m_native.getStringSync != nullptr)
        return m_native.getStringSync(connName, url, response);
    if (m_lua.getStringSync != 0) {
        Log("m_nfnGetStringSyncFunc2 = ", QRVProxyStringUtil::IntToStr(m_lua.getStringSync));
        response = QRVProxyLuaUtil::ExecuteFuncString2WithStringRet(m_pLuaState, m_lua.getStringSync, connName, url);
    }
    return true;
}

bool QRVProxyCore::GetStringSyncUsePost(const std::string& connName, const std::string& url,
                                        const std::string& body, std::string& response)
{
    // The native transfer has no body parameter; the host posts by its own means.
    if (m_native.getStringSync != nullptr)
        return m_native.getStringSync(connName, url, response);
    // The same Lua function serves both kinds of transfer: it gets two arguments from
    // GetStringSync and the body as a third from here.
    if (m_lua.getStringSync != 0) {
        Log("m_nfnGetStringSyncFunc2 = ", QRVProxyStringUtil::IntToStr(m_lua.getStringSync));
        response =
            QRVProxyLuaUtil::ExecuteFuncString3WithStringRet(m_pLuaState, m_lua.getStringSync, connName, url, body);
    }
    return true;
}

void QRVProxyCore::ShowWaiting(bool show)
{
    // The two checks are independent, unlike in the transfers: if both kinds of handler are set,
    // both are called.
    if (m_native.showWaiting != nullptr)
        m_native.showWaiting(show);
    if (m_lua.waitingView != 0)
        QRVProxyLuaUtil::ExecuteFuncBool(m_pLuaState, m_lua.waitingView, show);
}

void QRVProxyCore::ShowNotification(const std::string& text)
{
    if (m_native.showNotification != nullptr)
        m_native.showNotification(text);
    if (m_lua.showNotification != 0)
        QRVProxyLuaUtil::ExecuteFuncString1(m_pLuaState, m_lua.showNotification, text);
}

void QRVProxyCore::ShowErrorBox(const std::string& text)
{
    if (m_native.showErrorBox != nullptr)
        m_native.showErrorBox(text);
    if (m_lua.showErrorBox != 0)
        QRVProxyLuaUtil::ExecuteFuncString1(m_pLuaState, m_lua.showErrorBox, text);
}

void QRVProxyCore::WriteValue(const std::string& key, const std::string& value)
{
    if (m_native.writeValue != nullptr)
        m_native.writeValue(key, value);
    if (m_lua.writeValue != 0)
        QRVProxyLuaUtil::ExecuteFuncString2(m_pLuaState, m_lua.writeValue, key, value);
}

// WriteValue writes through every handler that is set, but reading asks the native one first and
// does not fall back to Lua when its answer is empty.
std::string QRVProxyCore::ReadValue(const std::string& key)
{
    if (m_native.readValue != nullptr)
        return m_native.readValue(key);
    if (m_lua.readValue != 0)
        return QRVProxyLuaUtil::ExecuteFuncString1WhithStringRet(m_pLuaState, m_lua.readValue, key);
    // Without a handler the result looks the same as a stored empty value.
    return std::string();
}

// Native hosts only: InitLua takes no handler for this, so with Lua alone the text goes nowhere.
void QRVProxyCore::HandleGameLogin(const std::string& text)
{
    if (m_native.handleGameLogin != nullptr)
        m_native.handleGameLogin(text);
}

}  // namespace QRVProxy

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

lua_State* QRVProxyCore::ms_pHostLuaState = nullptr;

QRVProxyCore::QRVProxyCore() : m_pLuaState(ms_pHostLuaState)
{
    Log(" QRVProxyCore init.....");
    SharedValuesChanged();
}

QRVProxyCore::~QRVProxyCore()
{
    Log("~QRVProxyCore().....");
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
    if (m_pBridge == nullptr)
        m_pBridge = OwnBridge();
    m_eOrientation = orientation;
    SetPluginList(pluginList);

    m_pfnGetStringSync = getStringSync;
    m_pfnGetStringAsync = getStringAsync;
    m_pfnShowWaiting = showWaiting;
    m_pfnShowNotification = showNotification;
    m_pfnShowErrorBox = showErrorBox;
    m_pfnWriteValue = writeValue;
    m_pfnReadValue = readValue;
    m_pfnHandleGameLogin = handleGameLogin;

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
    ReleaseValueHandlers();
    ReleaseLuaHandler(unusedFunc);
    if (m_pBridge == nullptr)
        m_pBridge = OwnBridge();
    m_nfnOnProxyToGameEventFunc = onProxyToGameEventFunc;
    m_pBridge->m_nfnOnProxyToGameEvent = onProxyToGameEventFunc;
    m_eOrientation = static_cast<DeviceOrientation>(orientation);
    SetPluginList(pluginList);

    m_nfnGetStringSyncFunc = getStringSyncFunc;
    m_nfnGetStringAsyncFunc = getStringAsyncFunc;
    m_nfnWaitingViewFunc = waitingViewFunc;
    m_nfnShowNotificationFunc = showNotificationFunc;
    m_nfnShowErrorBoxFunc = showErrorBoxFunc;
    m_nfnWriteValueFunc = writeValueFunc;
    m_nfnReadValueFunc = readValueFunc;

    Log("m_nfnGetStringSyncFunc = ", QRVProxyStringUtil::IntToStr(m_nfnGetStringSyncFunc));
    return true;
}

void QRVProxyCore::SetPluginList(const std::string& pluginList)
{
    static unsigned s_nRevisions = 0;
    m_vecPlugins.clear();
    QRVProxyStringUtil::Parse2Tokens(pluginList, ",", m_vecPlugins);
    m_nPluginListRevision = ++s_nRevisions;
    m_vecPluginLines.clear();
    m_vecPluginLines.reserve(m_vecPlugins.size());
    for (const std::string& id : m_vecPlugins) m_vecPluginLines.push_back({"strPlugin = " + id, "plugin " + id});
}

bool QRVProxyCore::IsInited()
{
    if (m_vecPlugins.empty()) {
        Log("has no plugin");
        return false;
    }
    const std::vector<CQRVProxyPlugin* const*>& listed = CQRVProxyPluginManager::Instance()->ListedPlugins();
    for (std::size_t i = 0; i < m_vecPlugins.size(); ++i) {
        CQRVProxyPlugin* plugin = listed[i] != nullptr ? *listed[i] : nullptr;
        ListedIdLines& lines = m_vecPluginLines[i];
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

void QRVProxyCore::ReleaseLuaHandler(int& handler)
{
    if (handler != 0 && m_pLuaState != nullptr)
        QRVProxy_tolua_remove_function_by_refid(m_pLuaState, handler);
    handler = 0;
}

void QRVProxyCore::ReleaseEventHandlers()
{
    for (int* handler : {&m_nfnOnProxyToGameEventFunc, &m_nfnGetStringSyncFunc, &m_nfnGetStringAsyncFunc,
                         &m_nfnWaitingViewFunc, &m_nfnShowNotificationFunc, &m_nfnShowErrorBoxFunc})
        ReleaseLuaHandler(*handler);
}

// Reset keeps these.
void QRVProxyCore::ReleaseValueHandlers()
{
    for (int* handler : {&m_nfnWriteValueFunc, &m_nfnReadValueFunc}) ReleaseLuaHandler(*handler);
}

QRVProxyGameProxyBridge* QRVProxyCore::OwnBridge()
{
    if (m_pOwnBridge == nullptr)
        m_pOwnBridge = std::make_unique<QRVProxyGameProxyBridge>();
    return m_pOwnBridge.get();
}

void QRVProxyCore::Reset()
{
    if (m_pBridge != nullptr)
        m_pBridge->m_nfnOnProxyToGameEvent = 0;
    ReleaseEventHandlers();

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
    if (plugin != nullptr && !token.empty())
        plugin->m_strWord = std::move(token);
}

void QRVProxyCore::SetRefreshToken(std::string token)
{
    CQRVProxyPlugin* plugin = CurrentAccountPluginBase();
    if (plugin != nullptr && !token.empty())
        plugin->m_strPort = std::move(token);
}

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
    if (m_pfnGetStringAsync != nullptr)
        return m_pfnGetStringAsync(connName, url);
    if (m_nfnGetStringAsyncFunc != 0)
        QRVProxyLuaUtil::ExecuteFuncString2(m_pLuaState, m_nfnGetStringAsyncFunc, connName, url);
    return false;
}

bool QRVProxyCore::GetStringSync(const std::string& connName, const std::string& url, std::string& response)
{
    if (m_pfnGetStringSync != nullptr)
        return m_pfnGetStringSync(connName, url, response);
    if (m_nfnGetStringSyncFunc != 0) {
        Log("m_nfnGetStringSyncFunc2 = ", QRVProxyStringUtil::IntToStr(m_nfnGetStringSyncFunc));
        response = QRVProxyLuaUtil::ExecuteFuncString2WithStringRet(m_pLuaState, m_nfnGetStringSyncFunc, connName, url);
    }
    return true;
}

bool QRVProxyCore::GetStringSyncUsePost(const std::string& connName, const std::string& url,
                                        const std::string& body, std::string& response)
{
    // The native transfer has no body parameter; the host posts by its own means.
    if (m_pfnGetStringSync != nullptr)
        return m_pfnGetStringSync(connName, url, response);
    if (m_nfnGetStringSyncFunc != 0) {
        Log("m_nfnGetStringSyncFunc2 = ", QRVProxyStringUtil::IntToStr(m_nfnGetStringSyncFunc));
        response = QRVProxyLuaUtil::ExecuteFuncString3WithStringRet(m_pLuaState, m_nfnGetStringSyncFunc, connName,
                                                                    url, body);
    }
    return true;
}

void QRVProxyCore::ShowWaiting(bool show)
{
    if (m_pfnShowWaiting != nullptr)
        m_pfnShowWaiting(show);
    if (m_nfnWaitingViewFunc != 0)
        QRVProxyLuaUtil::ExecuteFuncBool(m_pLuaState, m_nfnWaitingViewFunc, show);
}

void QRVProxyCore::ShowNotification(const std::string& text)
{
    if (m_pfnShowNotification != nullptr)
        m_pfnShowNotification(text);
    if (m_nfnShowNotificationFunc != 0)
        QRVProxyLuaUtil::ExecuteFuncString1(m_pLuaState, m_nfnShowNotificationFunc, text);
}

void QRVProxyCore::ShowErrorBox(const std::string& text)
{
    if (m_pfnShowErrorBox != nullptr)
        m_pfnShowErrorBox(text);
    if (m_nfnShowErrorBoxFunc != 0)
        QRVProxyLuaUtil::ExecuteFuncString1(m_pLuaState, m_nfnShowErrorBoxFunc, text);
}

void QRVProxyCore::WriteValue(const std::string& key, const std::string& value)
{
    if (m_pfnWriteValue != nullptr)
        m_pfnWriteValue(key, value);
    if (m_nfnWriteValueFunc != 0)
        QRVProxyLuaUtil::ExecuteFuncString2(m_pLuaState, m_nfnWriteValueFunc, key, value);
}

std::string QRVProxyCore::ReadValue(const std::string& key)
{
    if (m_pfnReadValue != nullptr)
        return m_pfnReadValue(key);
    if (m_nfnReadValueFunc != 0)
        return QRVProxyLuaUtil::ExecuteFuncString1WhithStringRet(m_pLuaState, m_nfnReadValueFunc, key);
    return std::string();
}

void QRVProxyCore::HandleGameLogin(const std::string& text)
{
    if (m_pfnHandleGameLogin != nullptr)
        m_pfnHandleGameLogin(text);
}

}  // namespace QRVProxy

// The library's memory: configuration, host services, player data and the
// bridge through which events reach the game. Reached as Core().
#ifndef QRVPROXY_CORE_QRVPROXYCORE_H
#define QRVPROXY_CORE_QRVPROXYCORE_H

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/CSingleT.h"
#include "core/QRVProxyLog.h"
#include "core/QRVProxyPaymentJournal.h"
#include "jni/QRVProxyJavaContract.h"
#include "qrvproxysdk/QRVProxyHostServices.h"
#include "qrvproxysdk/QRVProxyParams.h"

struct lua_State;

namespace QRVProxy {

class QRVProxyGameProxyBridge;

class QRVProxyCore {
public:
    QRVProxyCore();
    ~QRVProxyCore();
    QRVProxyCore(const QRVProxyCore&) = delete;
    QRVProxyCore& operator=(const QRVProxyCore&) = delete;

    // The Java calls the core makes itself.
    static JavaContract JavaCalls();

    bool Init(const std::string& serverAddr, const std::string& pushAddr, const std::string& appName,
              const std::string& unused, const std::string& servicePath, const std::string& device,
              const std::string& mac, const std::string& model, const std::string& version,
              const std::string& channel, const std::string& pluginList, QRVProxyGameProxyBridge* bridge,
              GetStringSyncFunc getStringSync, GetStringAsyncFunc getStringAsync, ShowWaitingFunc showWaiting,
              ShowTextFunc showNotification, ShowTextFunc showErrorBox, WriteValueFunc writeValue,
              ReadValueFunc readValue, ShowTextFunc unusedCallback, ShowTextFunc handleGameLogin,
              DeviceOrientation orientation);
    bool InitLua(const std::string& serverAddr, const std::string& pushAddr, const std::string& appName,
                 const std::string& unused, const std::string& servicePath, const std::string& device,
                 const std::string& mac, const std::string& model, const std::string& version,
                 const std::string& channel, const std::string& pluginList, int orientation,
                 int getStringSyncFunc, int getStringAsyncFunc, int waitingViewFunc, int showNotificationFunc,
                 int showErrorBoxFunc, int unusedFunc, int onProxyToGameEventFunc, int writeValueFunc,
                 int readValueFunc);
    void SetPluginList(const std::string& pluginList);
    bool IsInited();
    void Reset();

    // The single exit for events to the game.
    void OnProxyToGameEvent(const std::string& event, const std::string& data);

    bool IsAccountPluginLogin();
    bool IsAccountPluginTry();
    void SetAccessToken(std::string token);
    void SetRefreshToken(std::string token);
    void SetDeviceToken(std::string token);
    std::string GetDeviceToken();

    // Host services: the native route first, then the Lua route.
    bool GetStringAsync(const std::string& connName, const std::string& url);
    bool GetStringSync(const std::string& connName, const std::string& url, std::string& response);
    bool GetStringSyncUsePost(const std::string& connName, const std::string& url, const std::string& body,
                              std::string& response);
    void ShowWaiting(bool show);
    void ShowNotification(const std::string& text);
    void ShowErrorBox(const std::string& text);
    void WriteValue(const std::string& key, const std::string& value);
    std::string ReadValue(const std::string& key);
    // The host reads and writes values, by either route.
    bool HasValueStore() const
    {
        return (m_native.readValue != nullptr || m_lua.readValue != 0) &&
               (m_native.writeValue != nullptr || m_lua.writeValue != 0);
    }
    void HandleGameLogin(const std::string& text);
    void Log(const std::string& text) { AndroidLog(text); }
    void Log(const char* text) { AndroidLog(text); }
    // The line prefix + text, composed without a new string.
    void Log(std::string_view prefix, const std::string& text) { AndroidLog(prefix, text); }

    // The values other threads may ask for (SharedValue): setting one shares it.
    enum class Shared { ServerID, ServerName, RoleID, RoleName, RoleLevel, RoleBalance, RoleVIP, RoleParty, TotalPay };
    void SetShared(Shared value, std::string text);
    const std::string& Value(Shared value) const { return this->*SharedMember(value); }

    // The server and role values for threads that may not read the core: a
    // copy as of the end of the last outermost library call, "" without a core.
    // Whatever writes one of them outside the core's own code says so.
    static void SharedValuesChanged();
    static void ShareValues();
    static std::string SharedValue(Shared value);

    // The host's Lua state outlives every core: a core made after
    // DestroyProxy starts with it.
    static lua_State* ms_pHostLuaState;

    // What InitProxy was given.
    const std::string& ServerAddr() const { return m_strServerAddr; }
    const std::string& PushAddr() const { return m_strPushAddr; }
    const std::string& AppName() const { return m_strAppName; }
    const std::string& ServicePath() const { return m_strServicePath; }
    const std::string& Device() const { return m_strDevice; }
    const std::string& Mac() const { return m_strMac; }
    const std::string& Model() const { return m_strModel; }
    const std::string& Version() const { return m_strVersion; }
    const std::string& Channel() const { return m_strChannel; }
    DeviceOrientation Orientation() const { return m_eOrientation; }
    const std::vector<std::string>& Plugins() const { return m_vecPlugins; }
    unsigned PluginListRevision() const { return m_nPluginListRevision; }
    QRVProxyGameProxyBridge* Bridge() const { return m_pBridge; }
    // The game's own bridge is gone: the core must not reach it again.
    void ForgetBridge() { m_pBridge = nullptr; }
    // With a native waiting view the login fetch runs asynchronously.
    bool HasNativeWaitingView() const { return m_native.showWaiting != nullptr; }
    lua_State* LuaState() const { return m_pLuaState; }
    void SetLuaState(lua_State* state) { m_pLuaState = state; }

    const std::string& ServerID() const { return m_strServerID; }
    const std::string& ServerName() const { return m_strServerName; }
    const std::string& RoleID() const { return m_strRoleID; }
    const std::string& RoleName() const { return m_strRoleName; }
    const std::string& RoleLevel() const { return m_strRoleLevel; }
    const std::string& RoleBalance() const { return m_strRoleBalance; }
    const std::string& RoleVIP() const { return m_strRoleVIP; }
    const std::string& RoleParty() const { return m_strRoleParty; }
    const std::string& TotalPay() const { return m_strTotalPay; }

    const std::string& OprID() const { return m_strOprID; }
    void SetOprID(std::string id) { m_strOprID = std::move(id); }
    const std::string& Passport() const { return m_strPassport; }
    void SetPassport(std::string passport) { m_strPassport = std::move(passport); }
    bool UsesInner() const { return m_bUseInner; }
    void SetUseInner(bool useInner) { m_bUseInner = useInner; }
    bool InReviewState() const { return m_bInReviewState; }
    void SetInReviewState(bool inReview) { m_bInReviewState = inReview; }
    // The store's transaction the host handed over, or null; not owned.
    const QRVProxyStoreTransaction* StoreTransaction() const { return m_pTransaction; }
    void SetStoreTransaction(const QRVProxyStoreTransaction* transaction) { m_pTransaction = transaction; }

    // The lines plugin initialisation writes for each listed id, made once
    // per list: "strPlugin = <id>" and "plugin <id>". The game calls it once
    // per listed id, so a line repeated on every call would grow as the
    // square of the list: the walk's line is written on the first walk, the
    // check's until the check finds the plugin initialised.
    struct ListedIdLines {
        std::string walk;
        std::string check;
        bool walkWritten = false;
        bool initedWritten = false;
    };
    ListedIdLines& PluginLines(size_t index) { return m_vecPluginLines[index]; }
    QRVProxyPaymentJournal& PaymentJournal() { return m_paymentJournal; }

    // The handlers the host registered: its native functions, and the Lua
    // registry ids of its Lua functions (null and 0: none; the core's own
    // are value-initialised).
    struct NativeHandlers {
        GetStringSyncFunc getStringSync;
        GetStringAsyncFunc getStringAsync;
        ShowWaitingFunc showWaiting;
        ShowTextFunc showNotification;
        ShowTextFunc showErrorBox;
        WriteValueFunc writeValue;
        ReadValueFunc readValue;
        ShowTextFunc handleGameLogin;
    };
    struct LuaHandlers {
        int getStringSync;
        int getStringAsync;
        int waitingView;
        int showNotification;
        int showErrorBox;
        int writeValue;
        int readValue;
        int onProxyToGameEvent;  // the one handed to the bridge
    };
    NativeHandlers m_native{};
    LuaHandlers m_lua{};

private:
    static std::string QRVProxyCore::*SharedMember(Shared value);

    std::string m_strServicePath;
    std::string m_strOprID;
    std::string m_strDevice;
    std::string m_strMac;
    std::string m_strModel;
    std::string m_strVersion;
    std::string m_strChannel;
    std::string m_strServerID;
    std::string m_strServerName;
    std::vector<std::string> m_vecPlugins;
    unsigned m_nPluginListRevision = 0;  // changes with every SetPluginList, in any core
    std::vector<ListedIdLines> m_vecPluginLines;
    QRVProxyGameProxyBridge* m_pBridge = nullptr;  // deleted here only when the core made it
    std::string m_strServerAddr;
    std::string m_strPushAddr;
    std::string m_strAppName;
    DeviceOrientation m_eOrientation = kDeviceOrientationFirst;
    std::string m_strRoleName;
    std::string m_strRoleID;
    std::string m_strRoleLevel;
    std::string m_strRoleBalance;
    std::string m_strRoleVIP;
    std::string m_strRoleParty;
    std::string m_strTotalPay;
    std::string m_strPassport;

    lua_State* m_pLuaState = nullptr;
    const QRVProxyStoreTransaction* m_pTransaction = nullptr;
    bool m_bUseInner = false;
    bool m_bInReviewState = false;
    std::string m_strDeviceToken;
    QRVProxyPaymentJournal m_paymentJournal;

    // Lets go of handlers' registry references; the ids become 0.
    void ReleaseLuaHandler(int& handler);
    void ReleaseEventHandlers();
    void ReleaseValueHandlers();
    QRVProxyGameProxyBridge* OwnBridge();

    std::unique_ptr<QRVProxyGameProxyBridge> m_pOwnBridge;  // made when the game gave none

    void StoreConfiguration(const std::string& serverAddr, const std::string& pushAddr, const std::string& appName,
                            const std::string& servicePath, const std::string& device, const std::string& mac,
                            const std::string& model, const std::string& version, const std::string& channel);
};

// The process's one core, created on first use.
inline QRVProxyCore* Core()
{
    return CSingleT<QRVProxyCore>::Instance();
}

}  // namespace QRVProxy

#endif

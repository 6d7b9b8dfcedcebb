// The static facade a game calls: initialisation, events, player data,
// parameter maps and URL helpers.
#ifndef QRVPROXY_CORE_QRVPROXYUTIL_H
#define QRVPROXY_CORE_QRVPROXYUTIL_H

#include <string>
#include <vector>

#include "qrvproxysdk/QRVProxyHostServices.h"
#include "qrvproxysdk/QRVProxyParams.h"

struct lua_State;

namespace QRVProxy {

class QRVProxyGameProxyBridge;
class IQRVProxyPluginProtocol;

class QRVProxyUtil {
public:
    static bool InitProxy(const std::string& serverAddr, const std::string& pushAddr, const std::string& appName,
                          const std::string& unused, const std::string& servicePath, const std::string& device,
                          const std::string& mac, const std::string& model, const std::string& version,
                          const std::string& channel, const std::string& pluginList, QRVProxyGameProxyBridge* bridge,
                          GetStringSyncFunc getStringSync, GetStringAsyncFunc getStringAsync,
                          ShowWaitingFunc showWaiting, ShowTextFunc showNotification, ShowTextFunc showErrorBox,
                          WriteValueFunc writeValue, ReadValueFunc readValue, ShowTextFunc unusedCallback,
                          ShowTextFunc handleGameLogin, DeviceOrientation orientation);
    static bool InitLuaProxy(const std::string& serverAddr, const std::string& pushAddr, const std::string& appName,
                             const std::string& unused, const std::string& servicePath, const std::string& device,
                             const std::string& mac, const std::string& model, const std::string& version,
                             const std::string& channel, const std::string& pluginList, int orientation,
                             int getStringSyncFunc, int getStringAsyncFunc, int waitingViewFunc,
                             int showNotificationFunc, int showErrorBoxFunc, int unusedFunc,
                             int onProxyToGameEventFunc, int writeValueFunc, int readValueFunc);
    static void DestroyProxy();
    static void Reset();
    static void SetLuaState(lua_State* L);
    static std::string GetSdkVersion();

    // Plugins: created on the first InitPlugins call, one initialised per call.
    static void InitPlugins(const QRVProxyParams& params);
    static void InitPluginsLua(QRVProxyParams* params);
    static IQRVProxyPluginProtocol* CreatePlugin(const std::string& id);
    static bool IsSelfUpdate();
    static void FinishTransaction(const std::string& transactionId);

    // Events in both directions.
    static void OnGameToProxyEvent(const std::string& event, const QRVProxyParams& params);
    static void OnGameToProxyEventLua(const std::string& event, QRVProxyParams* params);
    static void OnProxyToGameEvent(const std::string& event, const std::string& data);
    static void GameToProxyBeforeInit(const std::string& event, QRVProxyParams* params);
    static void CallFunmobiPlugin(QRVProxyParams* params, const std::string& command);
    static void CallTDTrackingPlugin(QRVProxyParams* params, const std::string& event);

    // Player and server data.
    static const char* GetChannel();
    static void SetServerID(const std::string& id);
    static void SetServerName(const std::string& name);
    static std::string GetServerName();
    static void SetOprID(const std::string& id);
    static void SetRoleID(const std::string& id);
    static void SetRoleName(const std::string& name);
    static void SetRoleLevel(const std::string& level);
    static void SetRoleBalance(const std::string& balance);
    static void SetRoleVIP(const std::string& vip);
    static void SetRoleParty(const std::string& party);
    static void SetTotalPay(const std::string& totalPay);
    static void SetPassport(const std::string& passport);
    static void SetQzoneID(const std::string& id);

    // The current account plugin's credentials and payment notification URL.
    static void SetNotifyUrl(const std::string& url);
    static void SetAccessToken(const std::string& token);
    static void SetRefreshToken(const std::string& token);
    static std::string GetPp();
    static void SetDeviceToken(const std::string& token);
    static std::string GetDeviceToken();
    static bool IsAccountPluginLogin();
    static bool IsAccountPluginTry();

    // Flags.
    static bool GetIsInReviewState();
    static void SetIsInReviewState(bool inReview);
    static bool GetUseInner();
    static void SetUseInner(bool useInner);
    static void SetLogoutFromGame(bool fromGame);
    static bool GetLogoutFromGame();
    static void SetDebugMode(bool on);

    static std::string GetTransactionIdentifer();
    static std::vector<std::string> GetPluginList();
    static void ShowWaitingView();
    static void HideWaitingView();

    // Parameter maps that cross to the game or to Lua; the caller owns them.
    static QRVProxyParams* NewQRVProxyParams();
    static void ReleaseQRVProxyParams(QRVProxyParams* params);

    // Login verification with the game server.
    static void SendLoginMessage(const std::string& serverId, const std::string& loginType);
    static void QueryUserOpenId();

    // Order creation with the game server; an empty serial means no order.
    static std::string QueryProductOrder(float priceRmb, float priceYuanbao, const std::string& productId,
                                         int quantity, const std::string& productName,
                                         const std::string& channelKey);
    static std::string GetQueryProductOrder(float priceRmb, float priceYuanbao, const std::string& productId,
                                            int quantity, const std::string& productName,
                                            const std::string& channelKey);
    static std::string QueryProductToolsOrder(float priceRmb, float priceYuanbao, const std::string& productId,
                                              int quantity, const std::string& productName, const std::string& ext,
                                              const std::string& channel);
    static std::string QueryProductAppSotreOrder(int type, const std::string& country);

    // URL helpers.
    static std::string UrlEncode(const std::string& text);
    static char ToHex(unsigned char x);
    static unsigned char FromHex(unsigned char c);
    static std::string DecodeUrl(const std::string& text);
    static std::string ParstSpaceTo20(const std::string& text);

    static bool b_logoutFromGame;
    static std::string s_sChannel;
    static std::string s_strOperator;
    static std::string s_strPlugins;
    static int s_nUseSDK;
    static std::string s_strBindAction;
    static bool s_IsOfflineGame;
    static std::string s_token;
    static std::string s_uuid;
    static std::string s_uid;
    static bool s_isGoogleLogin;
    static std::string s_orderNo;
    static std::string s_sTransactionid;
};

}  // namespace QRVProxy

#endif

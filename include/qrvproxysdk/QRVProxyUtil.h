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
    // Initialises for a native game: configuration, host functions, bridge (null: a default one); true.
    static bool InitProxy(const std::string& serverAddr, const std::string& pushAddr, const std::string& appName,
                          const std::string& unused, const std::string& servicePath, const std::string& device,
                          const std::string& mac, const std::string& model, const std::string& version,
                          const std::string& channel, const std::string& pluginList, QRVProxyGameProxyBridge* bridge,
                          GetStringSyncFunc getStringSync, GetStringAsyncFunc getStringAsync,
                          ShowWaitingFunc showWaiting, ShowTextFunc showNotification, ShowTextFunc showErrorBox,
                          WriteValueFunc writeValue, ReadValueFunc readValue, ShowTextFunc unusedCallback,
                          ShowTextFunc handleGameLogin, DeviceOrientation orientation);
    // Initialises for a Lua game: the same strings, the orientation and Lua function references; true.
    static bool InitLuaProxy(const std::string& serverAddr, const std::string& pushAddr, const std::string& appName,
                             const std::string& unused, const std::string& servicePath, const std::string& device,
                             const std::string& mac, const std::string& model, const std::string& version,
                             const std::string& channel, const std::string& pluginList, int orientation,
                             int getStringSyncFunc, int getStringAsyncFunc, int waitingViewFunc,
                             int showNotificationFunc, int showErrorBoxFunc, int unusedFunc,
                             int onProxyToGameEventFunc, int writeValueFunc, int readValueFunc);
    // Deletes the core and the plugins when the outermost library call returns.
    static void DestroyProxy();
    // Runs the Java callbacks that arrived on other threads; a game loop
    // calls it once a frame on the game thread.
    static void RunPendingCallbacks();
    // Forgets the Lua handlers of events and transfers; after a game logout, clears the mediators.
    static void Reset();
    // The Lua state in which Lua handlers run.
    static void SetLuaState(lua_State* L);
    // The library's version, "major.minor.patch", for bug reports.
    static std::string GetSdkVersion();
    // The lowest Android log priority the library writes: 4 (INFO, the
    // default) every line, 5 (WARN) only what is wrong on the app's side and
    // errors, 6 (ERROR) errors alone. Any thread, at any time.
    static void SetLogLevel(int priority);

    // Creates the listed plugins on the first call and initialises the one named by "PluginName".
    static void InitPlugins(const QRVProxyParams& params);
    // InitPlugins for Lua; a null map does nothing.
    static void InitPluginsLua(QRVProxyParams* params);
    // Creates and registers one more plugin for a channel id; null for an unknown id.
    static IQRVProxyPluginProtocol* CreatePlugin(const std::string& id);
    // True when a registered plugin updates the game itself.
    static bool IsSelfUpdate();
    // Finishes a store transaction through the App Store payment plugin, if it is the current one.
    static void FinishTransaction(const std::string& transactionId);

    // Events in both directions.
    // Hands a game event and its parameters to the bridge (see docs/events.md).
    static void OnGameToProxyEvent(const std::string& event, const QRVProxyParams& params);
    // OnGameToProxyEvent for Lua; a null map does nothing.
    static void OnGameToProxyEventLua(const std::string& event, QRVProxyParams* params);
    // Sends an event to the game through the bridge.
    static void OnProxyToGameEvent(const std::string& event, const std::string& data);
    // Accepts an event sent before initialisation; only logs its name.
    static void GameToProxyBeforeInit(const std::string& event, QRVProxyParams* params);
    // Runs a command on the Funmobi plugin with its parameters.
    static void CallFunmobiPlugin(QRVProxyParams* params, const std::string& command);
    // Reports a tracking event with its parameters to the tracking plugin.
    static void CallTDTrackingPlugin(QRVProxyParams* params, const std::string& event);

    // Player and server data.
    // The channel id of this build; valid until the next call.
    static const char* GetChannel();
    // The game server the player is on.
    static void SetServerID(const std::string& id);
    // The name of the game server the player is on.
    static void SetServerName(const std::string& name);
    // The name last set with SetServerName.
    static std::string GetServerName();
    // The operator id of the player's account.
    static void SetOprID(const std::string& id);
    // The player's role id.
    static void SetRoleID(const std::string& id);
    // The player's role name.
    static void SetRoleName(const std::string& name);
    // The player's role level.
    static void SetRoleLevel(const std::string& level);
    // The player's balance in game currency.
    static void SetRoleBalance(const std::string& balance);
    // The player's VIP level.
    static void SetRoleVIP(const std::string& vip);
    // The player's party or guild.
    static void SetRoleParty(const std::string& party);
    // What the player has paid in total.
    static void SetTotalPay(const std::string& totalPay);
    // The player's passport with the game server, sent with orders.
    static void SetPassport(const std::string& passport);
    // Accepted for compatibility; not used.
    static void SetQzoneID(const std::string& id);

    // The current account plugin's credentials and payment notification URL.
    // The payment notification URL, for the current account plugin.
    static void SetNotifyUrl(const std::string& url);
    // Stores a non-empty access token in the current account plugin.
    static void SetAccessToken(const std::string& token);
    // Stores a non-empty refresh token in the current account plugin.
    static void SetRefreshToken(const std::string& token);
    // The current account plugin's login port, or "".
    static std::string GetPp();
    // The push service's device token.
    static void SetDeviceToken(const std::string& token);
    // The device token last set.
    static std::string GetDeviceToken();
    // True when the current account plugin has a logged-in user.
    static bool IsAccountPluginLogin();
    // True when the current account plugin's user is a trial account.
    static bool IsAccountPluginTry();

    // Flags.
    // The store-review flag.
    static bool GetIsInReviewState();
    // Sets the store-review flag; InitProxy clears it.
    static void SetIsInReviewState(bool inReview);
    // The inner-use flag.
    static bool GetUseInner();
    // Sets the inner-use flag; InitProxy clears it.
    static void SetUseInner(bool useInner);
    // Marks a logout that the game itself started.
    static void SetLogoutFromGame(bool fromGame);
    // True while a logout started by the game is under way.
    static bool GetLogoutFromGame();
    // Switches the current plugins' SDK debug mode.
    static void SetDebugMode(bool on);

    // The current store transaction's identifier, or "".
    static std::string GetTransactionIdentifer();
    // The configured plugin list, in order.
    static std::vector<std::string> GetPluginList();
    // Does nothing; kept for compatibility.
    static void ShowWaitingView();
    // Does nothing; kept for compatibility.
    static void HideWaitingView();

    // Parameter maps that cross to the game or to Lua; the caller owns them.
    // A new empty parameter map that the caller owns.
    static QRVProxyParams* NewQRVProxyParams();
    // Deletes a map from NewQRVProxyParams; null does nothing.
    static void ReleaseQRVProxyParams(QRVProxyParams* params);

    // Login verification with the game server.
    // Sends the login verification ("login.do") for the account plugin through the host.
    static void SendLoginMessage(const std::string& serverId, const std::string& loginType);
    // Asks the game server for the user's open id on the maker's own platform.
    static void QueryUserOpenId();

    // Order creation with the game server.
    // Creates an order with the game server ("createOrder.do"); its serial, or "".
    static std::string QueryProductOrder(float priceRmb, float priceYuanbao, const std::string& productId,
                                         int quantity, const std::string& productName,
                                         const std::string& channelKey);
    // QueryProductOrder without the check for a payment plugin.
    static std::string GetQueryProductOrder(float priceRmb, float priceYuanbao, const std::string& productId,
                                            int quantity, const std::string& productName,
                                            const std::string& channelKey);
    // Creates an order with the given extra text and channel; its serial, or "".
    static std::string QueryProductToolsOrder(float priceRmb, float priceYuanbao, const std::string& productId,
                                              int quantity, const std::string& productName, const std::string& ext,
                                              const std::string& channel);
    // Reports the current store purchase ("imprestIOS.do"); its serial, or "".
    static std::string QueryProductAppSotreOrder(int type, const std::string& country);
    // Tells the library that the game's server has settled a payment that
    // "event_pending_payments" reported; false when no open record has the serial.
    static bool AcknowledgePendingPayment(const std::string& serial);

    // URL helpers.
    // Percent-encodes text for a URL query; a space becomes '+'.
    static std::string UrlEncode(const std::string& text);
    // The upper-case hex digit of a value 0-15.
    static char ToHex(unsigned char x);
    // The value of a hex digit.
    static unsigned char FromHex(unsigned char c);
    // Escapes Base64's '+', '/' and '=' for a URL parameter.
    static std::string DecodeUrl(const std::string& text);
    // Replaces every space by "%20".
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

package sdk.proxy.android_kr_googleplay;

import qrvtest.Recorder;

/** The Korean Google Play mediator as the native side calls it; every method records itself. */
public class QRVProxyKr_GoogleplaySdkLibMediator {
    private static final String CLS = "sdk/proxy/android_kr_googleplay/QRVProxyKr_GoogleplaySdkLibMediator";

    public QRVProxyKr_GoogleplaySdkLibMediator() {
        Recorder.construct(CLS);
    }

    public static void SendInitMessageToHandler(String appId, String appKey, String gameVersion, String account,
                                                String binding, String pay, String mkt, String push, String notice,
                                                String analytics, String cs, String liveOperation) {
        Recorder.call(CLS, "SendInitMessageToHandler", appId, appKey, gameVersion, account, binding, pay, mkt, push,
                notice, analytics, cs, liveOperation);
    }

    public static void SetDeviceOrientation(int orientation) {
        Recorder.call(CLS, "SetDeviceOrientation", orientation);
    }

    public static void SetDebugMode(boolean on) {
        Recorder.call(CLS, "SetDebugMode", on);
    }

    public static boolean GetDebugMode() {
        return Recorder.callBoolean(CLS, "GetDebugMode");
    }

    public static boolean IsLogin() {
        return Recorder.callBoolean(CLS, "IsLogin");
    }

    public static void SendLoginMessageToHandler() {
        Recorder.call(CLS, "SendLoginMessageToHandler");
    }

    public static void SendSwitchAccountMessageToHandler() {
        Recorder.call(CLS, "SendSwitchAccountMessageToHandler");
    }

    public static void SendLogoutMessageToHandler() {
        Recorder.call(CLS, "SendLogoutMessageToHandler");
    }

    public static void SendShowUserCenterMessageToHandler() {
        Recorder.call(CLS, "SendShowUserCenterMessageToHandler");
    }

    public static void SetSDKGameLoginInfo(String userId, String pp, String sessionId, String serverId,
                                           String supportUrl) {
        Recorder.call(CLS, "SetSDKGameLoginInfo", userId, pp, sessionId, serverId, supportUrl);
    }

    public static void SendExtend(String event, String extra) {
        Recorder.call(CLS, "SendExtend", event, extra);
    }

    public static void ShowLeaderboard(String leaderboardId) {
        Recorder.call(CLS, "ShowLeaderboard", leaderboardId);
    }

    public static void SendLeaderboardScore(String leaderboardId, String score) {
        Recorder.call(CLS, "SendLeaderboardScore", leaderboardId, score);
    }

    public static void OpenAchievements() {
        Recorder.call(CLS, "OpenAchievements");
    }

    public static void GoogleUnLock(String achievementId) {
        Recorder.call(CLS, "GoogleUnLock", achievementId);
    }

    public static void updateSDKGameInfo(String roleId, String roleName, String serverName) {
        Recorder.call(CLS, "updateSDKGameInfo", roleId, roleName, serverName);
    }

    public static void SendPayForProductMessageToHandler(String orderSerial, String productId, String productName,
                                                         int quantity, float priceRmb, float priceYuanbao) {
        Recorder.call(CLS, "SendPayForProductMessageToHandler", orderSerial, productId, productName, quantity,
                priceRmb, priceYuanbao);
    }

    public static void FinishTransaction(String transaction) {
        Recorder.call(CLS, "FinishTransaction", transaction);
    }

    public static boolean GetIsPaying() {
        return Recorder.callBoolean(CLS, "GetIsPaying");
    }

    public static void SetIsPaying(boolean paying) {
        Recorder.call(CLS, "SetIsPaying", paying);
    }

    public static void SendShowQA() {
        Recorder.call(CLS, "SendShowQA");
    }

    public static void sendAnalyticsAction(String type, String name, String value) {
        Recorder.call(CLS, "sendAnalyticsAction", type, name, value);
    }
}

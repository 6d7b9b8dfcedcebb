package sdk.proxy.android_hv_tw;

import qrvtest.Recorder;

/** The Taiwan edition's mediator as the library calls it; every call is recorded. */
public class QRVProxyHV_TWSdkLibMediator {
    private static final String CLS = "sdk/proxy/android_hv_tw/QRVProxyHV_TWSdkLibMediator";

    public QRVProxyHV_TWSdkLibMediator() {
        Recorder.construct(CLS);
    }

    public static void setAppsflyerConversion(String key) {
        Recorder.call(CLS, "setAppsflyerConversion", key);
    }

    public static void setPartyConversion(String appId, String appKey) {
        Recorder.call(CLS, "setPartyConversion", appId, appKey);
    }

    public static void SendInitParty(String loginId, String signInId, String levelId, String levelArray) {
        Recorder.call(CLS, "SendInitParty", loginId, signInId, levelId, levelArray);
    }

    public static void SendInitMessageToHandler(String appId, String appKey, String channel, String googleKey,
            String platformId, String gameCode, int orientation, int forceNetwork, int useInner, int inReview,
            int platformFlag, int sdkType, int wapRecharge) {
        Recorder.call(CLS, "SendInitMessageToHandler", appId, appKey, channel, googleKey, platformId, gameCode,
                orientation, forceNetwork, useInner, inReview, platformFlag, sdkType, wapRecharge);
    }

    public static void SendLoginMessageToHandler() {
        Recorder.call(CLS, "SendLoginMessageToHandler");
    }

    public static void SendLogoutMessageToHandler() {
        Recorder.call(CLS, "SendLogoutMessageToHandler");
    }

    public static void SendSwitchAccountMessageToHandler() {
        Recorder.call(CLS, "SendSwitchAccountMessageToHandler");
    }

    public static boolean IsLogin() {
        return Recorder.callBoolean(CLS, "IsLogin");
    }

    public static void SendPayForProductMessageToHandler(String productId, String productName, String serial,
            int quantity, float priceRmb) {
        Recorder.call(CLS, "SendPayForProductMessageToHandler", productId, productName, serial, quantity, priceRmb);
    }

    public static void SendCallbackPublishWishMessageToHandler(String serial, String first, String second) {
        Recorder.call(CLS, "SendCallbackPublishWishMessageToHandler", serial, first, second);
    }

    public static void SendShowQAMessageToHandler() {
        Recorder.call(CLS, "SendShowQAMessageToHandler");
    }

    public static void SendShowSendQAMessageToHandler() {
        Recorder.call(CLS, "SendShowSendQAMessageToHandler");
    }

    public static void SendSetExtendMessageToHandler(String token, String passport, String uuid, String uid) {
        Recorder.call(CLS, "SendSetExtendMessageToHandler", token, passport, uuid, uid);
    }

    public static void OnGameLoginFinish(String roleName, String roleId, String roleLevel, String serverId,
            String serverName) {
        Recorder.call(CLS, "OnGameLoginFinish", roleName, roleId, roleLevel, serverId, serverName);
    }

    public static void SetUseAppCheck(int use) {
        Recorder.call(CLS, "SetUseAppCheck", use);
    }

    public static void SetForceUnUseSdkExit() {
        Recorder.call(CLS, "SetForceUnUseSdkExit");
    }

    public static String GetIsGoogleLogin() {
        return Recorder.callString(CLS, "GetIsGoogleLogin");
    }

    public static void SendSetLevelMessageToHandler(int level) {
        Recorder.call(CLS, "SendSetLevelMessageToHandler", level);
    }

    public static void SendSetAllLevelMessageToHandler(int level) {
        Recorder.call(CLS, "SendSetAllLevelMessageToHandler", level);
    }

    public static void setDockLocation(String x, String y) {
        Recorder.call(CLS, "setDockLocation", x, y);
    }

    public static void setGameExit() {
        Recorder.call(CLS, "setGameExit");
    }

    public static void ShowLeaderboard(String leaderboardId) {
        Recorder.call(CLS, "ShowLeaderboard", leaderboardId);
    }

    public static void OpenAchievements() {
        Recorder.call(CLS, "OpenAchievements");
    }

    public static void SendLeaderboardScore(String leaderboardId, String score) {
        Recorder.call(CLS, "SendLeaderboardScore", leaderboardId, score);
    }

    public static void GoogleUnLock(String achievementId) {
        Recorder.call(CLS, "GoogleUnLock", achievementId);
    }
}

package sdk.proxy.android_HV;

import qrvtest.Recorder;

/** The HV platform's mediator as the library calls it; every call is recorded. */
public class QRVProxyHVSdkLibMediator {
    private static final String CLS = "sdk/proxy/android_HV/QRVProxyHVSdkLibMediator";

    public QRVProxyHVSdkLibMediator() {
        Recorder.construct(CLS);
    }

    public static void SendInitMessageToHandler(String appId, String appKey, String channel, String smsPay,
            String gameDomain, String gameId, String gameVersion, String operator, String debug, int orientation,
            int forceNetwork, int useInner, int inReview, int platformFlag, int sdkType, int wapRecharge) {
        Recorder.call(CLS, "SendInitMessageToHandler", appId, appKey, channel, smsPay, gameDomain, gameId,
                gameVersion, operator, debug, orientation, forceNetwork, useInner, inReview, platformFlag, sdkType,
                wapRecharge);
    }

    public static void SendShareSdkParam(String key, String qqId, String qqKey, String wechatId,
            String wechatSecret) {
        Recorder.call(CLS, "SendShareSdkParam", key, qqId, qqKey, wechatId, wechatSecret);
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

    public static void SendPayForProductMessageToHandler(String serial, String productId, String productName,
            int quantity, float priceRmb, String serverId, String passport) {
        Recorder.call(CLS, "SendPayForProductMessageToHandler", serial, productId, productName, quantity, priceRmb,
                serverId, passport);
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

    public static void SendStatisticMessageToHandler(String name) {
        Recorder.call(CLS, "SendStatisticMessageToHandler", name);
    }

    public static void SetUseAppCheck(int use) {
        Recorder.call(CLS, "SetUseAppCheck", use);
    }

    public static void SetForceUnUseSdkExit() {
        Recorder.call(CLS, "SetForceUnUseSdkExit");
    }

    public static String GetType() {
        return Recorder.callString(CLS, "GetType");
    }

    public static String GetToken() {
        return Recorder.callString(CLS, "GetToken");
    }

    public static String GetUuid() {
        return Recorder.callString(CLS, "GetUuid");
    }

    public static String GetUid() {
        return Recorder.callString(CLS, "GetUid");
    }
}

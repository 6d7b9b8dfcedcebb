package sdk.proxy.android_efun;

import qrvtest.Recorder;

/** The Efun mediator as the native side calls it; every method records itself. */
public class QRVProxyEfunSdkLibMediator {
    private static final String CLS = "sdk/proxy/android_efun/QRVProxyEfunSdkLibMediator";

    public QRVProxyEfunSdkLibMediator() {
        Recorder.construct(CLS);
    }

    public static void SendInitMessageToHandler(String trackLevel) {
        Recorder.call(CLS, "SendInitMessageToHandler", trackLevel);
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

    public static void SendShareMessageToHandler(String content, String imagePath, String url) {
        Recorder.call(CLS, "SendShareMessageToHandler", content, imagePath, url);
    }

    public static void SendPayForProductMessageToHandler(String orderSerial, String productId, String productName,
                                                         String roleName, String roleId, String roleLevel,
                                                         String serverId, int quantity, float priceRmb) {
        Recorder.call(CLS, "SendPayForProductMessageToHandler", orderSerial, productId, productName, roleName, roleId,
                roleLevel, serverId, quantity, priceRmb);
    }

    public static void FinishTransaction(String transactionId) {
        Recorder.call(CLS, "FinishTransaction", transactionId);
    }

    public static boolean GetIsPaying() {
        return Recorder.callBoolean(CLS, "GetIsPaying");
    }

    public static void SetIsPaying(boolean paying) {
        Recorder.call(CLS, "SetIsPaying", paying);
    }

    public static void EfunTrackEventType_FinishedRookieProcess(String roleId, String level) {
        Recorder.call(CLS, "EfunTrackEventType_FinishedRookieProcess", roleId, level);
    }

    public static void Invitation(String serverId, String roleId, String roleName) {
        Recorder.call(CLS, "Invitation", serverId, roleId, roleName);
    }

    public static void OnGameLoginFinish(String roleName, String roleId, String roleLevel, String serverId,
                                         String serverName) {
        Recorder.call(CLS, "OnGameLoginFinish", roleName, roleId, roleLevel, serverId, serverName);
    }

    /** Not a call of this channel: the statistics protocol must not fall back to it. */
    public static void SendStatisticMessageToHandler(String name) {
        Recorder.call(CLS, "SendStatisticMessageToHandler", name);
    }
}

package sdk.proxy.android_funmobi;

import qrvtest.Recorder;

/** The Funmobi mediator as the native side calls it; every method records itself. */
public class QRVProxyFunmobiSdkLibMediator {
    private static final String CLS = "sdk/proxy/android_funmobi/QRVProxyFunmobiSdkLibMediator";

    public QRVProxyFunmobiSdkLibMediator() {
        Recorder.construct(CLS);
    }

    public static void SendInitMessageToHandler(String loginUrl, String loginAccount, String loginPassword,
                                                String loginChannel, String skuGas, String rcRequest,
                                                String isGooglePlay, String iabPublicKey, String trackId,
                                                String trackKey, int isOrientation1) {
        Recorder.call(CLS, "SendInitMessageToHandler", loginUrl, loginAccount, loginPassword, loginChannel, skuGas,
                rcRequest, isGooglePlay, iabPublicKey, trackId, trackKey, isOrientation1);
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

    public static void sdkQuit() {
        Recorder.call(CLS, "sdkQuit");
    }

    public static void SendPayForProductMessageToHandler(String productId, String productName, String serverId,
                                                         String roleId, String roleName, int priceRmb,
                                                         String extra) {
        Recorder.call(CLS, "SendPayForProductMessageToHandler", productId, productName, serverId, roleId, roleName,
                priceRmb, extra);
    }

    public static void SendStatisticMessageToHandler(String name) {
        Recorder.call(CLS, "SendStatisticMessageToHandler", name);
    }

    public static void SendShareMessafeToHandler(String link, String appName, String description, String name,
                                                 String caption, String place, String picture) {
        Recorder.call(CLS, "SendShareMessafeToHandler", link, appName, description, name, caption, place, picture);
    }

    public static void SendFriendShareToHandler(String info) {
        Recorder.call(CLS, "SendFriendShareToHandler", info);
    }
}

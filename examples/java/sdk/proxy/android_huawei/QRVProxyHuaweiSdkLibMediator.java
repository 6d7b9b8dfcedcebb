package sdk.proxy.android_huawei;

import base.proxy.utils.QRVProxyUtils;
import example.VendorSdk;

/** The mediator of a kind-B channel: every operation, flags included, lives here. */
public final class QRVProxyHuaweiSdkLibMediator implements QRVProxyUtils.Mediator {
    private static final VendorSdk s_sdk = new VendorSdk("Huawei SDK", "hw");

    public QRVProxyHuaweiSdkLibMediator() {
        QRVProxyUtils.register(this);
    }

    public static void SendInitMessageToHandler(String appId, String payId, String fbKey, String payPublicKey,
            String payPrivateKey) {
        int keys = 0;
        for (String key : new String[] {fbKey, payPublicKey, payPrivateKey}) {
            keys += key.isEmpty() ? 0 : 1;
        }
        s_sdk.init("app " + appId + ", pay id " + payId + ", " + keys + " of 3 keys");
    }

    public static void SetDeviceOrientation(int orientation) {
        s_sdk.say("screen orientation " + orientation);
    }

    public static void SetDebugMode(boolean on) {
        s_sdk.setDebugMode(on);
    }

    public static boolean GetDebugMode() {
        return s_sdk.getDebugMode();
    }

    public static boolean IsLogin() {
        return s_sdk.isLogin();
    }

    public static void SendLoginMessageToHandler() {
        s_sdk.login("login dialog");
    }

    public static void SendSwitchAccountMessageToHandler() {
        s_sdk.login("switch account dialog");
    }

    public static void SendLogoutMessageToHandler() {
        s_sdk.logout();
    }

    public static void SendShowUserCenterMessageToHandler() {
        s_sdk.say("user centre opened");
    }

    public static void OnGameLoginFinish(String roleName, String roleId) {
        s_sdk.say("player " + roleName + " (" + roleId + ") is in the game");
    }

    public static void SendPayForProductMessageToHandler(String orderSerial, String productId, String productName,
            int quantity, float priceRmb, String serverAndPassport) {
        s_sdk.pay(priceRmb + " RMB for " + quantity + " x \"" + productName + "\" (" + productId + "), extra "
                + serverAndPassport, orderSerial);
    }

    public static void FinishTransaction(String transaction) {
        s_sdk.say("transaction " + transaction + " finished");
    }

    public static boolean GetIsPaying() {
        return s_sdk.isPaying();
    }

    public static void SetIsPaying(boolean on) {
        s_sdk.setPaying(on);
    }

    @Override
    public void clear() {
        s_sdk.clear();
    }
}

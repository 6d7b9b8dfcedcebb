package sdk.proxy.android_4399;

import base.proxy.utils.QRVProxyUtils;
import example.VendorSdk;

/** A second kind-B mediator, with its own init and pay arguments. */
public final class QRVProxy4399SdkLibMediator implements QRVProxyUtils.Mediator {
    private static final VendorSdk s_sdk = new VendorSdk("4399 SDK", "u4399");

    public QRVProxy4399SdkLibMediator() {
        QRVProxyUtils.register(this);
    }

    public static void SendInitMessageToHandler(String unused, String appKey, int isOrientation1) {
        s_sdk.init((appKey.isEmpty() ? "without" : "with") + " app key, orientation flag " + isOrientation1);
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

    public static void SendPayForProductMessageToHandler(String orderSerial, String productId, String productName,
            String serverId, int quantity, float priceRmb) {
        s_sdk.pay(priceRmb + " RMB for " + quantity + " x \"" + productName + "\" (" + productId + ") on server "
                + serverId, orderSerial);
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

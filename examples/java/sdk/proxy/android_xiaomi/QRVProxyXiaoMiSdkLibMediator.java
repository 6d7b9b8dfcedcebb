package sdk.proxy.android_xiaomi;

import base.proxy.utils.QRVProxyUtils;
import example.VendorSdk;

/** The mediator of a kind-A channel: the library keeps the paying flag, Java only logs in and pays. */
public final class QRVProxyXiaoMiSdkLibMediator implements QRVProxyUtils.Mediator {
    private static final VendorSdk s_sdk = new VendorSdk("XiaoMi SDK", "mi");

    public QRVProxyXiaoMiSdkLibMediator() {
        QRVProxyUtils.register(this);
    }

    public static void SendInitMessageToHandler(String appKey, String appId, int isOrientation1) {
        s_sdk.init("app " + appId + (appKey.isEmpty() ? " without" : " with") + " app key, orientation flag "
                + isOrientation1);
    }

    public static void SendLoginMessageToHandler() {
        s_sdk.login("login dialog");
    }

    public static void SendLogoutMessageToHandler() {
        s_sdk.logout();
    }

    public static void SendSwitchAccountMessageToHandler() {
        s_sdk.login("switch account dialog");
    }

    public static boolean IsLogin() {
        return s_sdk.isLogin();
    }

    public static void SendPayForProductMessageToHandler(String productId, String productName, String serverId,
            String roleId, String roleName, int priceRmb, String orderSerial) {
        s_sdk.pay(priceRmb + " RMB for \"" + productName + "\" (" + productId + "), " + roleName + " (" + roleId
                + ") on server " + serverId, orderSerial);
    }

    @Override
    public void clear() {
        s_sdk.clear();
    }
}

package sdk.proxy.android_xiaomi;

/** A mediator as an app might get it wrong: each member below is off in its own way. */
public final class QRVProxyXiaoMiSdkLibMediator {
    public QRVProxyXiaoMiSdkLibMediator() {
    }

    // The orientation flag is missing.
    public static void SendInitMessageToHandler(String appKey, String appId) {
    }

    // Not static.
    public void SendLoginMessageToHandler() {
    }

    public static void SendSwitchAccountMessageToHandler() {
    }

    // SendLogoutMessageToHandler is missing; IsLogin too, which the library does without.

    // The price as a float where the library passes an int.
    public static void SendPayForProductMessageToHandler(String productId, String productName, String serverId,
            String roleId, String roleName, float priceRmb, String orderSerial) {
    }
}

package sdk.proxy.android_xiaomi;

/**
 * The XiaoMi sample mediator with integration mistakes made on purpose: the price of a payment is a long where
 * the library passes an int, and the login calls are gone. A test puts it ahead of the sample on the boot class
 * path; the sandbox's verbose output must then say why the calls never reach Java.
 */
public final class QRVProxyXiaoMiSdkLibMediator {
    public QRVProxyXiaoMiSdkLibMediator() {}

    public static void SendInitMessageToHandler(String appKey, String appId, int isOrientation1) {}

    public static void SendPayForProductMessageToHandler(String productId, String productName, String serverId,
            String roleId, String roleName, long priceRmb, String orderSerial) {}
}

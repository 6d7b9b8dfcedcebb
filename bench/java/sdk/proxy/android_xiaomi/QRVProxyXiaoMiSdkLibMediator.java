package sdk.proxy.android_xiaomi;

/** A mediator that does nothing, so the benchmark measures the native side. */
public class QRVProxyXiaoMiSdkLibMediator {
    public QRVProxyXiaoMiSdkLibMediator() {}

    public static void SendInitMessageToHandler(String appKey, String appId, int orientation) {}

    public static void SendPayForProductMessageToHandler(String productId, String productName, String serverId,
            String roleId, String roleName, int price, String orderSerial) {}

    public static boolean IsLogin() {
        return false;
    }
}

package sdk.proxy.android_mm;

import qrvtest.Recorder;
import qrvtest.carriers.FamilyCalls;
import qrvtest.carriers.Liveness;

/** The MM store's mediator as the native side calls it; every method records itself. */
public class QRVProxyMMSdkLibMediator extends FamilyCalls {
    private static final String CLS = "sdk/proxy/android_mm/QRVProxyMMSdkLibMediator";

    public QRVProxyMMSdkLibMediator() {
        Recorder.construct(CLS);
        Liveness.track(CLS, this);
    }

    public static void SendInitMessageToHandler(int orientation01, String mmAppId, String mmAppKey, String hvAppId,
                                                String hvAppKey, String forceNetworkFlag) {
        Recorder.call(CLS, "SendInitMessageToHandler", orientation01, mmAppId, mmAppKey, hvAppId, hvAppKey,
                forceNetworkFlag);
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

    public static void SendPayForProductMessageToHandler(String productId, String productName, String serverId,
                                                         String roleId, String roleName, int priceRmb,
                                                         String orderSerial) {
        Recorder.call(CLS, "SendPayForProductMessageToHandler", productId, productName, serverId, roleId, roleName,
                priceRmb, orderSerial);
    }
}

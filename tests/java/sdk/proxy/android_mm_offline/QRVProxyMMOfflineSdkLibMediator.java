package sdk.proxy.android_mm_offline;

import qrvtest.Recorder;
import qrvtest.carriers.FamilyCalls;
import qrvtest.carriers.Liveness;

/** The offline MM mediator as the native side calls it; every method records itself. */
public class QRVProxyMMOfflineSdkLibMediator extends FamilyCalls {
    private static final String CLS = "sdk/proxy/android_mm_offline/QRVProxyMMOfflineSdkLibMediator";

    public QRVProxyMMOfflineSdkLibMediator() {
        Recorder.construct(CLS);
        Liveness.track(CLS, this);
    }

    public static void SendInitMessageToHandler(String appId, String appKey) {
        Recorder.call(CLS, "SendInitMessageToHandler", appId, appKey);
    }

    public static void SendPayForProductMessageToHandler(String productName, int quantity, String productId) {
        Recorder.call(CLS, "SendPayForProductMessageToHandler", productName, quantity, productId);
    }
}

package sdk.proxy.android_egame_offline;

import qrvtest.Recorder;
import qrvtest.carriers.FamilyCalls;
import qrvtest.carriers.Liveness;

/** The offline Egame mediator as the native side calls it; every method records itself. */
public class QRVProxyEgameOfflineSdkLibMediator extends FamilyCalls {
    private static final String CLS = "sdk/proxy/android_egame_offline/QRVProxyEgameOfflineSdkLibMediator";

    public QRVProxyEgameOfflineSdkLibMediator() {
        Recorder.construct(CLS);
        Liveness.track(CLS, this);
    }

    public static void SendInitMessageToHandler(String first, String second) {
        Recorder.call(CLS, "SendInitMessageToHandler", first, second);
    }

    public static void SendPayForProductMessageToHandler(String productName, String serial, float priceRmb,
                                                         String serverAndPassport) {
        Recorder.call(CLS, "SendPayForProductMessageToHandler", productName, serial, priceRmb, serverAndPassport);
    }
}

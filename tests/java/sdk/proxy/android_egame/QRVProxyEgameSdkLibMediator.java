package sdk.proxy.android_egame;

import qrvtest.Recorder;
import qrvtest.carriers.FamilyCalls;
import qrvtest.carriers.Liveness;

/** The Egame mediator as the native side calls it; every method records itself. */
public class QRVProxyEgameSdkLibMediator extends FamilyCalls {
    private static final String CLS = "sdk/proxy/android_egame/QRVProxyEgameSdkLibMediator";

    public QRVProxyEgameSdkLibMediator() {
        Recorder.construct(CLS);
        Liveness.track(CLS, this);
    }

    public static void SendInitMessageToHandler(String first, String second) {
        Recorder.call(CLS, "SendInitMessageToHandler", first, second);
    }

    public static void ShowUserCenter() {
        Recorder.call(CLS, "ShowUserCenter");
    }

    public static void SendPayForProductMessageToHandler(String productName, String orderSerial, float priceRmb,
                                                         String serverAndPassport) {
        Recorder.call(CLS, "SendPayForProductMessageToHandler", productName, orderSerial, priceRmb,
                serverAndPassport);
    }
}

package sdk.proxy.android_unicom;

import qrvtest.Recorder;
import qrvtest.carriers.FamilyCalls;
import qrvtest.carriers.Liveness;

/** The WoStore mediator as the native side calls it; every method records itself. */
public class QRVProxyUnicomSdkLibMediator extends FamilyCalls {
    private static final String CLS = "sdk/proxy/android_unicom/QRVProxyUnicomSdkLibMediator";

    public QRVProxyUnicomSdkLibMediator() {
        Recorder.construct(CLS);
        Liveness.track(CLS, this);
    }

    public static void SendInitMessageToHandler(String appId, String cpCode, String cpId, String companyName,
                                                String companyPhone, String gameName, String userId) {
        Recorder.call(CLS, "SendInitMessageToHandler", appId, cpCode, cpId, companyName, companyPhone, gameName,
                userId);
    }

    public static void ShowUserCenter() {
        Recorder.call(CLS, "ShowUserCenter");
    }

    public static void SendPayForProductMessageToHandler(int priceRmb, String orderSerial, String productName,
                                                         String productId, String notifyUrl) {
        Recorder.call(CLS, "SendPayForProductMessageToHandler", priceRmb, orderSerial, productName, productId,
                notifyUrl);
    }
}

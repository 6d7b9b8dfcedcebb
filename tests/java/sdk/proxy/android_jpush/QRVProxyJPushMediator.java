package sdk.proxy.android_jpush;

import qrvtest.Recorder;

/** Records what the JPush plugin asks of its push SDK. */
public class QRVProxyJPushMediator {
    public static final String CLS = "sdk/proxy/android_jpush/QRVProxyJPushMediator";

    public QRVProxyJPushMediator() {
        Recorder.construct(CLS);
    }

    public static void SendInitMessageToHandler() {
        Recorder.call(CLS, "SendInitMessageToHandler");
    }

    public static void SendSetConfigMessageToHandler(String config) {
        Recorder.call(CLS, "SendSetConfigMessageToHandler", config);
    }
}

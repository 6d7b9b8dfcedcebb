package sdk.proxy.android_xgpush;

import qrvtest.Recorder;

/** Records what the XG push plugin asks of its push SDK. */
public class QRVProxyXGPushMediator {
    public static final String CLS = "sdk/proxy/android_xgpush/QRVProxyXGPushMediator";

    public QRVProxyXGPushMediator() {
        Recorder.construct(CLS);
    }

    public static void RegisterXGPush(String alias) {
        Recorder.call(CLS, "RegisterXGPush", alias);
    }
}

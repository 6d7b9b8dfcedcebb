package sdk.proxy.android_sina;

import qrvtest.Recorder;

/** Records what the Sina microblog delegate asks of its SDK. */
public class QRVProxySinaSocialsdk {
    public static final String CLS = "sdk/proxy/android_sina/QRVProxySinaSocialsdk";

    public static Object getQRVSinaSocialsdk() {
        Recorder.call(CLS, "getQRVSinaSocialsdk");
        return new QRVProxySinaSocialsdk();
    }

    public static void InvokeInitMessage() {
        Recorder.call(CLS, "InvokeInitMessage");
    }

    public static void InvokeOpenMessage(String content) {
        Recorder.call(CLS, "InvokeOpenMessage", content);
    }
}

package sdk.proxy.android_tencent;

import qrvtest.Recorder;

/** Records what the Tencent microblog delegate asks of its SDK. */
public class QRVProxyTencentSocialsdk {
    public static final String CLS = "sdk/proxy/android_tencent/QRVProxyTencentSocialsdk";

    public static Object getQRVTencentSocialsdk() {
        Recorder.call(CLS, "getQRVTencentSocialsdk");
        return new QRVProxyTencentSocialsdk();
    }

    public static void InvokeInitMessage() {
        Recorder.call(CLS, "InvokeInitMessage");
    }

    public static void InvokeOpenMessage(String content) {
        Recorder.call(CLS, "InvokeOpenMessage", content);
    }
}

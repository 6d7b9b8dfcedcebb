package sdk.proxy.android_umeng;

import qrvtest.Recorder;

/** Records what the UMeng share plugin asks of its SDK. */
public class QRVProxyUmengSocialsdk {
    public static final String CLS = "sdk/proxy/android_umeng/QRVProxyUmengSocialsdk";

    public static Object getQRVUmengSocialsdk() {
        Recorder.call(CLS, "getQRVUmengSocialsdk");
        return new QRVProxyUmengSocialsdk();
    }

    public static void InvokeInitMessage() {
        Recorder.call(CLS, "InvokeInitMessage");
    }

    public static void InvokeOpenMessage(String content) {
        Recorder.call(CLS, "InvokeOpenMessage", content);
    }
}

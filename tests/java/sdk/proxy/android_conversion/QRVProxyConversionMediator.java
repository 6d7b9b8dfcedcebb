package sdk.proxy.android_conversion;

import qrvtest.Recorder;

/** Records the conversion trackers' settings; the library makes no object of it. */
public final class QRVProxyConversionMediator {
    public static final String CLS = "sdk/proxy/android_conversion/QRVProxyConversionMediator";

    private QRVProxyConversionMediator() {}

    public static void SetMtaConversion(String key, String id, String registerCode, String registerValue) {
        Recorder.call(CLS, "SetMtaConversion", key, id, registerCode, registerValue);
    }

    public static void SetBaiduConversion(String key, String registerCode, String registerValue, String channel) {
        Recorder.call(CLS, "SetBaiduConversion", key, registerCode, registerValue, channel);
    }

    public static void SetInmobiConversion(String id) {
        Recorder.call(CLS, "SetInmobiConversion", id);
    }

    public static void SetGoogleConversion(String id, String registerCode, String registerCash, String downloadCode,
                                           String downloadCash) {
        Recorder.call(CLS, "SetGoogleConversion", id, registerCode, registerCash, downloadCode, downloadCash);
    }

    public static void SetDmpConversion(String key, String id, String channel) {
        Recorder.call(CLS, "SetDmpConversion", key, id, channel);
    }

    public static void SetCocosplayConversion() {
        Recorder.call(CLS, "SetCocosplayConversion");
    }
}

package sdk.proxy.android_qrvshare;

import qrvtest.Recorder;

/** Records what the maker's share plugin asks of its mediator. */
public class QRVProxyShareMediator {
    public static final String CLS = "sdk/proxy/android_qrvshare/QRVProxyShareMediator";

    public static Object getQRVShareSdkSocialsdk() {
        Recorder.call(CLS, "getQRVShareSdkSocialsdk");
        return new QRVProxyShareMediator();
    }

    public static void RegisterPlatfrom(String qqAppId, String wechatAppId) {
        Recorder.call(CLS, "RegisterPlatfrom", qqAppId, wechatAppId);
    }

    public static void ShareInfo(String title, String summary, String imagePath, String url, String wxFlag) {
        Recorder.call(CLS, "ShareInfo", title, summary, imagePath, url, wxFlag);
    }
}

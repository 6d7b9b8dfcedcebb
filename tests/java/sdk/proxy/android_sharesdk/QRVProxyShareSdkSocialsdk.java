package sdk.proxy.android_sharesdk;

import qrvtest.Recorder;

/** Records what the ShareSDK kit plugin asks of the kit. */
public class QRVProxyShareSdkSocialsdk {
    public static final String CLS = "sdk/proxy/android_sharesdk/QRVProxyShareSdkSocialsdk";

    public static Object getQRVShareSdkSocialsdk() {
        Recorder.call(CLS, "getQRVShareSdkSocialsdk");
        return new QRVProxyShareSdkSocialsdk();
    }

    public static void InvokeInit(String appKey, String qqId, String qqKey, String wechatId, String wechatSecret,
            String sinaweboKey, String sinaweboSecret, String tencentweboKey, String tencentweboSecret,
            String redirectUrl, int qqSort, int qqZoneSort, int wechatSort, int wechatMomentsSort,
            int shortmsgSort, int sinaweboSort, int tencentweboSort) {
        Recorder.call(CLS, "InvokeInit", appKey, qqId, qqKey, wechatId, wechatSecret, sinaweboKey, sinaweboSecret,
                tencentweboKey, tencentweboSecret, redirectUrl, qqSort, qqZoneSort, wechatSort, wechatMomentsSort,
                shortmsgSort, sinaweboSort, tencentweboSort);
    }

    public static void InvokeShare(String content, String imagePath, String url, String wxFlag) {
        Recorder.call(CLS, "InvokeShare", content, imagePath, url, wxFlag);
    }
}

package sdk.proxy.android_wechat;

import qrvtest.Recorder;

/** Records what the WeChat share plugin asks of its SDK. */
public class QRVProxyWechatSocialsdk {
    public static final String CLS = "sdk/proxy/android_wechat/QRVProxyWechatSocialsdk";

    public QRVProxyWechatSocialsdk() {
        Recorder.construct(CLS);
    }

    public static void SendInitMessageToHandler() {
        Recorder.call(CLS, "SendInitMessageToHandler");
    }

    public static void SendShareMessageToHandler(String content, String imagePath, String url) {
        Recorder.call(CLS, "SendShareMessageToHandler", content, imagePath, url);
    }
}

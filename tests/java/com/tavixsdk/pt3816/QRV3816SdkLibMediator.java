package com.tavixsdk.pt3816;

import qrvtest.Recorder;

/** Records what the platform plugin asks of its pinned mediator object. */
public class QRV3816SdkLibMediator {
    public static final String CLS = "com/tavixsdk/pt3816/QRV3816SdkLibMediator";

    public QRV3816SdkLibMediator() {
        Recorder.construct(CLS);
    }

    public void SendMessageToHandler(int code) {
        Recorder.call(CLS, "SendMessageToHandler", code);
    }

    public void SendNewPayMessage(String productName) {
        Recorder.call(CLS, "SendNewPayMessage", productName);
    }

    public void InvokeOpenMessage(String text) {
        Recorder.call(CLS, "InvokeOpenMessage", text);
    }

    public void SendInitGameInfoMessage(Object info, int code) {
        Recorder.call(CLS, "SendInitGameInfoMessage", String.valueOf(info), code);
    }

    public void SendPayMessage(Object info, int code) {
        Recorder.call(CLS, "SendPayMessage", String.valueOf(info), code);
    }

    public static boolean IsLogin() {
        return Recorder.callBoolean(CLS, "IsLogin");
    }
}

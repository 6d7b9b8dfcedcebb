package qrvtest.carriers;

import qrvtest.Recorder;

/**
 * The channel family's standard static calls, which no carrier store makes.
 * Every carrier mediator inherits them, so a stray call is recorded (under
 * the class "family") instead of being skipped as a missing method.
 */
public class FamilyCalls {
    private static final String CLS = "family";

    public static void SendLoginMessageToHandler() {
        Recorder.call(CLS, "SendLoginMessageToHandler");
    }

    public static void SendLogoutMessageToHandler() {
        Recorder.call(CLS, "SendLogoutMessageToHandler");
    }

    public static void SendSwitchAccountMessageToHandler() {
        Recorder.call(CLS, "SendSwitchAccountMessageToHandler");
    }

    public static boolean IsLogin() {
        return Recorder.callBoolean(CLS, "IsLogin");
    }

    public static void SendShowUserCenterMessageToHandler() {
        Recorder.call(CLS, "SendShowUserCenterMessageToHandler");
    }

    public static void SetDeviceOrientation(int orientation) {
        Recorder.call(CLS, "SetDeviceOrientation", orientation);
    }

    public static void SetDebugMode(boolean on) {
        Recorder.call(CLS, "SetDebugMode", on);
    }

    public static boolean GetDebugMode() {
        return Recorder.callBoolean(CLS, "GetDebugMode");
    }

    public static void FinishTransaction(String transaction) {
        Recorder.call(CLS, "FinishTransaction", transaction);
    }

    public static boolean GetIsPaying() {
        return Recorder.callBoolean(CLS, "GetIsPaying");
    }

    public static void SetIsPaying(boolean paying) {
        Recorder.call(CLS, "SetIsPaying", paying);
    }

    public static void ShowUserCenter() {
        Recorder.call(CLS, "ShowUserCenter");
    }

    public static void sdkQuit() {
        Recorder.call(CLS, "sdkQuit");
    }

    public static void SendShowExitAdMessageToHandler() {
        Recorder.call(CLS, "SendShowExitAdMessageToHandler");
    }
}

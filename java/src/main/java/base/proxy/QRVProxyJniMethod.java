package base.proxy;

/**
 * How the app's Java side reports back to libqrvproxysdk.so. These natives
 * may be called on any thread. On the game thread (the one that initialised
 * the proxy), or from inside one of the library's own calls into Java, a
 * native does its work before it returns. On any other thread it copies its
 * arguments and returns at once; its work (the event, the stored value, the
 * plugin call) runs on the game thread, in arrival order, the next time the
 * game enters the library (at the latest at its once-a-frame
 * {@code RunPendingCallbacks}). The getters answer on any thread with the
 * values the game thread last left. Never wait on the game thread for a
 * native's effect.
 */
public final class QRVProxyJniMethod {
    private QRVProxyJniMethod() {}

    public static native void nativeOnInitFinish();

    public static native void nativeOnLoginFinish();

    public static native void nativeOnLoginFail();

    public static native void nativeOnUserLogout();

    public static native void nativeOnCashFinish();

    public static native void nativeOnExitGame();

    public static native void nativeOnExitAdConfirm();

    public static native void nativeOnUnBindAll();

    public static native void nativeOnBindAction(String action);

    public static native void nativeSetXGPushToken(String token);

    /** The login credentials from the vendor SDK; raises "event_login_finish". */
    public static native void nativeSetPortAndWord(String port, String word);

    public static native void nativeSetOperator(String operator);

    public static native void nativeSetPlugins(String plugins);

    public static native void nativeSetUseSDK(int useSDK);

    public static native void nativePayOrderCallBack();

    public static native void nativeShareResult();

    public static native void nativePublishWishCallback(String first, float priceRmb, float priceYuanbao,
                                                        int quantity, String second);

    /** The role and server values the game has set; "" when never set. */
    public static native String nativeGetServerID();

    public static native String nativeGetServerName();

    public static native String nativeGetRoleID();

    public static native String nativeGetRoleName();

    public static native String nativeGetRoleLevel();

    public static native String nativeGetRoleBalance();

    public static native String nativeGetRoleVIP();

    public static native String nativeGetRoleParty();

    public static native String nativeGetTotalPay();
}

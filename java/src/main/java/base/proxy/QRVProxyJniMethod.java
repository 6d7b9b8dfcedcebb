package base.proxy;

/**
 * How the app's Java side reports back to libqrvproxysdk.so. The events these
 * natives raise reach the game before the native returns, on the calling
 * thread, so call them on the thread on which the game accepts events (the
 * thread that owns its Lua state).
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

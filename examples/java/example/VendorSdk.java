package example;

import base.proxy.QRVProxyJniMethod;
import java.security.SecureRandom;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/**
 * A vendor SDK as the sandbox plays it: every dialog is answered at once, and
 * each result goes back through the library's natives, either on the calling
 * thread (the game's) or, with the system property "example.sdkThread", from
 * a thread of the SDK's own, as real SDKs answer.
 */
public final class VendorSdk {
    private static final SecureRandom s_random = new SecureRandom();
    /** With "example.killOnPay" the app dies while the payment screen is open. */
    private static final boolean s_killOnPay = Boolean.getBoolean("example.killOnPay");
    private static final ExecutorService s_sdkThread = Boolean.getBoolean("example.sdkThread")
            ? Executors.newSingleThreadExecutor(task -> {
                Thread thread = new Thread(task, "vendor-sdk");
                thread.setDaemon(true);
                return thread;
            })
            : null;

    private final String name;
    private final String userPrefix;
    private boolean loggedIn;
    private boolean debugMode;
    private boolean paying;

    public VendorSdk(String name, String userPrefix) {
        this.name = name;
        this.userPrefix = userPrefix;
    }

    public void say(String text) {
        Console.line(name + ": " + text);
    }

    /** Runs a result on the SDK's own thread when it has one, else right here. */
    private static void answer(Runnable result) {
        if (s_sdkThread != null) {
            s_sdkThread.execute(result);
        } else {
            result.run();
        }
    }

    public void init(String detail) {
        answer(() -> {
            say("init " + detail + "... ready");
            QRVProxyJniMethod.nativeOnInitFinish();
        });
    }

    /** Logs a user in and hands the user id and session word to the library. */
    public void login(String dialog) {
        String user = userPrefix + "-" + (100000 + s_random.nextInt(900000));
        String word = token();
        Console.secret(user);
        Console.secret(word);
        loggedIn = true;
        answer(() -> {
            say(dialog + "... user logged in");
            QRVProxyJniMethod.nativeSetPortAndWord(user, word);
        });
    }

    public boolean isLogin() {
        say("IsLogin -> " + loggedIn);
        return loggedIn;
    }

    public void logout() {
        loggedIn = false;
        answer(() -> {
            say("logout... user logged out");
            QRVProxyJniMethod.nativeOnUserLogout();
        });
    }

    public void pay(String what, String orderSerial) {
        if (s_killOnPay) {
            say("pay dialog: " + what + ", order " + orderSerial + "... the system kills the app");
            Console.kill();
        }
        answer(() -> {
            say("pay dialog: " + what + ", order " + orderSerial + "... paid");
            QRVProxyJniMethod.nativeOnCashFinish();
        });
    }

    public void setDebugMode(boolean on) {
        debugMode = on;
        say("debug mode " + on);
    }

    public boolean getDebugMode() {
        say("debug mode? " + debugMode);
        return debugMode;
    }

    public void setPaying(boolean on) {
        paying = on;
        say("paying " + on);
    }

    public boolean isPaying() {
        say("paying? " + paying);
        return paying;
    }

    /** The game logged out by itself: forget the user. */
    public void clear() {
        loggedIn = false;
        say("session cleared");
    }

    private static String token() {
        byte[] bytes = new byte[12];
        s_random.nextBytes(bytes);
        StringBuilder text = new StringBuilder();
        for (byte b : bytes) {
            text.append(String.format("%02x", b));
        }
        return text.toString();
    }
}

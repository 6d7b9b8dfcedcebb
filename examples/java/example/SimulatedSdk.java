package example;

/**
 * The vendor SDK behind every mediator that qrvproxy-contract --simulate
 * writes: each call is answered at once, as its contract row asks.
 */
public final class SimulatedSdk {
    private static final VendorSdk s_sdk = new VendorSdk("simulated SDK", "sim");

    private SimulatedSdk() {
    }

    public static void called(String member) {
        s_sdk.say(member);
    }

    public static void init(String member) {
        s_sdk.init("through " + member);
    }

    public static void login(String member) {
        s_sdk.login(member);
    }

    public static boolean isLogin(String member) {
        return s_sdk.isLogin();
    }

    public static void logout(String member) {
        s_sdk.logout();
    }

    public static void pay(String member) {
        s_sdk.pay(member, "as the library gave it");
    }
}

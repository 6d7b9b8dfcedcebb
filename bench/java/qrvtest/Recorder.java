package qrvtest;

/**
 * Stands in for the tests' recorder, so that the fixture mediators compiled
 * into the benchmark do nothing: the benchmarks measure the native side.
 */
public final class Recorder {
    private Recorder() {}

    public static void construct(String cls) {}

    public static void call(String cls, String method, Object... args) {}

    public static boolean callBoolean(String cls, String method, Object... args) {
        return false;
    }

    public static int callInt(String cls, String method, Object... args) {
        return 0;
    }

    public static String callString(String cls, String method, Object... args) {
        return "";
    }
}

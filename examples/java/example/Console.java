package example;

/** The sandbox's output, provided by the native host that started the JVM. */
public final class Console {
    private Console() {}

    /** Prints one line as said by the Java side. */
    public static native void line(String text);

    /** Names a value that no line may show; the host masks it wherever it turns up. */
    public static native void secret(String value);

    /** Ends the process at once, as the system kills an app: nothing runs after it. */
    public static native void kill();
}

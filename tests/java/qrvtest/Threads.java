package qrvtest;

/** What the VM knows about threads, for the attach and detach checks. */
public final class Threads {
    private Threads() {}

    public static String currentName() {
        return Thread.currentThread().getName();
    }

    public static boolean isAlive(String name) {
        for (Thread thread : Thread.getAllStackTraces().keySet()) {
            if (thread.getName().equals(name)) {
                return true;
            }
        }
        return false;
    }
}

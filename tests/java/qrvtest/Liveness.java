package qrvtest;

import java.lang.ref.WeakReference;
import java.util.HashMap;
import java.util.Map;

/** Whether anything still holds the last mediator object made of a class. */
public final class Liveness {
    private static final Map<String, WeakReference<Object>> s_last = new HashMap<>();

    private Liveness() {}

    public static synchronized void track(String cls, Object object) {
        s_last.put(cls, new WeakReference<>(object));
    }

    /** True once the last object of cls has been collected (false if none was made). */
    public static boolean released(String cls) throws InterruptedException {
        WeakReference<Object> last;
        synchronized (Liveness.class) {
            last = s_last.get(cls);
        }
        if (last == null) {
            return false;
        }
        for (int attempt = 0; attempt < 50 && last.get() != null; ++attempt) {
            System.gc();
            Thread.sleep(10);
        }
        return last.get() == null;
    }
}

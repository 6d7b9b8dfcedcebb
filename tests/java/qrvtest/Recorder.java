package qrvtest;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * What fixture mediators were asked to do. A mediator method forwards to
 * Recorder with its exact class path and method name:
 *
 * <pre>
 * public static boolean IsLogin() { return Recorder.callBoolean(CLS, "IsLogin"); }
 * </pre>
 *
 * Each call is recorded as {class, method, args as text}; it returns the value
 * the test set for that class and method (false, 0 or null when none) or
 * throws when the test asked it to. Constructors record the method "&lt;init&gt;".
 */
public final class Recorder {
    private static final List<String[]> s_calls = new ArrayList<>();
    private static final Map<String, Object> s_returns = new HashMap<>();
    private static final Set<String> s_throwing = new HashSet<>();

    private Recorder() {}

    public static void construct(String cls) {
        record(cls, "<init>", new Object[0]);
    }

    public static void call(String cls, String method, Object... args) {
        record(cls, method, args);
    }

    public static boolean callBoolean(String cls, String method, Object... args) {
        Object value = record(cls, method, args);
        return value instanceof Boolean && (Boolean) value;
    }

    public static int callInt(String cls, String method, Object... args) {
        Object value = record(cls, method, args);
        return value instanceof Integer ? (Integer) value : 0;
    }

    public static String callString(String cls, String method, Object... args) {
        Object value = record(cls, method, args);
        return value instanceof String ? (String) value : null;
    }

    public static synchronized void setReturn(String cls, String method, Object value) {
        s_returns.put(key(cls, method), value);
    }

    public static void setReturnString(String cls, String method, String value) {
        setReturn(cls, method, value);
    }

    public static void setReturnInt(String cls, String method, int value) {
        setReturn(cls, method, value);
    }

    public static void setReturnBoolean(String cls, String method, boolean value) {
        setReturn(cls, method, value);
    }

    public static synchronized void setThrows(String cls, String method, boolean throwing) {
        if (throwing) {
            s_throwing.add(key(cls, method));
        } else {
            s_throwing.remove(key(cls, method));
        }
    }

    /** Every call so far, each as {class, method, args...}. */
    public static synchronized String[][] calls() {
        return s_calls.toArray(new String[0][]);
    }

    public static synchronized void clear() {
        s_calls.clear();
        s_returns.clear();
        s_throwing.clear();
    }

    private static synchronized Object record(String cls, String method, Object[] args) {
        String[] entry = new String[args.length + 2];
        entry[0] = cls;
        entry[1] = method;
        for (int i = 0; i < args.length; ++i) {
            entry[i + 2] = String.valueOf(args[i]);
        }
        s_calls.add(entry);
        if (s_throwing.contains(key(cls, method))) {
            throw new IllegalStateException("recorded failure of " + cls + "." + method);
        }
        return s_returns.get(key(cls, method));
    }

    private static String key(String cls, String method) {
        return cls + "#" + method;
    }
}

package qrvtest;

import java.lang.ref.WeakReference;
import org.cocos2dx.lib.Cocos2dxActivity;

/** Start-up as on Android: the VM loads the library, then an activity registers. */
public final class Boot {
    private static WeakReference<Cocos2dxActivity> s_lastActivity = new WeakReference<>(null);

    private Boot() {}

    /** The VM runs the library's JNI_OnLoad, as for System.loadLibrary. */
    public static void load(String libraryPath) {
        System.load(libraryPath);
    }

    /** Creates an activity of the given class (slash or dot form) and runs its onCreate. */
    public static void startActivity(String className) throws ReflectiveOperationException {
        Cocos2dxActivity activity = (Cocos2dxActivity) Class.forName(className.replace('/', '.'))
                .getDeclaredConstructor().newInstance();
        s_lastActivity = new WeakReference<>(activity);
        activity.onCreate();
    }

    /** True once nothing holds the last started activity any more. */
    public static boolean lastActivityReleased() throws InterruptedException {
        for (int attempt = 0; attempt < 50 && s_lastActivity.get() != null; ++attempt) {
            System.gc();
            Thread.sleep(10);
        }
        return s_lastActivity.get() == null;
    }
}

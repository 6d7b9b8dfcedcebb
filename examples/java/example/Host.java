package example;

import org.cocos2dx.lib.Cocos2dxActivity;

/** Starts the app as Android would: load the library, create the activity. */
public final class Host {
    private Host() {}

    public static void start(String libraryPath) {
        System.load(libraryPath);
        new Cocos2dxActivity().onCreate();
    }
}

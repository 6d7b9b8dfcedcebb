package org.cocos2dx.lib;

import qrvtest.Recorder;

/** Stand-in for the engine's activity: registers itself as the app's does in onCreate. */
public class Cocos2dxActivity {
    public static final String CLS = "org/cocos2dx/lib/Cocos2dxActivity";

    private static native void nativeSetCocos2dxActivityObjectToQRVProxyJniHelper(Cocos2dxActivity activity);

    public void onCreate() {
        nativeSetCocos2dxActivityObjectToQRVProxyJniHelper(this);
    }

    public ClassLoader getClassLoader() {
        Recorder.call(CLS, "getClassLoader");
        return Cocos2dxActivity.class.getClassLoader();
    }
}

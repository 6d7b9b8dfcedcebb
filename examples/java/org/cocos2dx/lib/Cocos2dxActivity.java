package org.cocos2dx.lib;

/** The engine's activity as far as the proxy sees it: it registers itself once. */
public class Cocos2dxActivity {
    private static native void nativeSetCocos2dxActivityObjectToQRVProxyJniHelper(Cocos2dxActivity activity);

    public void onCreate() {
        nativeSetCocos2dxActivityObjectToQRVProxyJniHelper(this);
    }

    public ClassLoader getClassLoader() {
        return Cocos2dxActivity.class.getClassLoader();
    }
}

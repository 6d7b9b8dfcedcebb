package com.platform3816.kemuta.solvei;

/** Stand-in for the 3816 platform build's activity: only its share-result native. */
public final class OrvaneActivity {
    private OrvaneActivity() {}

    public static native void nativeFBShareResult();
}

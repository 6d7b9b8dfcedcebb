package com.tavixsdk.tz;

import qrvtest.Recorder;

/** Stand-in for the platform SDK's entry class: records commands, sends results. */
public final class GameCallNRPSDK {
    public static final String CLS = "com/tavixsdk/tz/GameCallNRPSDK";

    private GameCallNRPSDK() {}

    public static void ReceiveGameData(String json) {
        Recorder.call(CLS, "ReceiveGameData", json);
    }

    public static native void SendtoGame(String message);
}

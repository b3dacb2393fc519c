package com.tolvar.tools;

import testing.Calls;

public final class DownLoadResources {
    public static native int getDownLoadState();

    public static void startCheckDownLoadState() {
        Calls.note();
    }
}

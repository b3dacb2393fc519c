package com.tolvar.shell;

import testing.Calls;

public final class QVAssetsHelp {
    public static volatile int freeKilobytes = 4096;

    public static native void nativeCheckSDCard(boolean mounted, String pathWhenUnmounted,
            String pathWhenMounted, int pid, int freeKilobytes);

    public static int getCurrentDirFreeMemKB() {
        Calls.note();
        return freeKilobytes;
    }
}

package com.tolvar.shell;

import testing.Calls;

public final class QVAssetsHelp {
    public static native void nativeCheckSDCard(boolean mounted, String pathWhenUnmounted,
            String pathWhenMounted, int pid, int freeKilobytes);

    public static int getCurrentDirFreeMemKB() {
        Calls.note();
        return 4096;
    }
}

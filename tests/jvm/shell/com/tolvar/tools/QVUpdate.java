package com.tolvar.tools;

import testing.Calls;

public final class QVUpdate {
    public static native void updateFinish(int result);

    public static void updateApk(String address) {
        Calls.note(address);
    }
}

package com.tolvar.shell;

import java.util.HashMap;
import java.util.Map;
import testing.Calls;

public final class ShellHelper {
    private static final Map<String, String> secrets = new HashMap<>();
    /** What the game last asked for. */
    public static volatile float frameInterval = 1 / 60f;

    public static native void nativeSetPaths(String apk, String filesDirectory);

    public static String getDeviceModel() {
        Calls.note();
        return "Phone";
    }

    public static void setFrameInterval(float seconds) {
        Calls.note(seconds);
        frameInterval = seconds;
    }

    public static void exit() {
        Calls.note();
    }

    public static void openKeyboard() {
        Calls.note();
    }

    public static void closeKeyboard() {
        Calls.note();
    }

    public static void showMessageBox(String text, String title) {
        Calls.note(text, title);
    }

    public static String loadSecret(String key) {
        return secrets.get(key);
    }

    public static boolean storeSecret(String key, String secret) {
        secrets.put(key, secret.isEmpty() ? null : secret);
        return true;
    }
}

package com.tolvar.shell;

import testing.Calls;

public final class QVHelper {
    public static String getLocalMacAddress() {
        Calls.note();
        return "0a:1b";
    }

    public static long getSystemAvaialbeMemorySize() {
        Calls.note();
        return 6L << 30;
    }

    public static long getProcessMemoryUsed() {
        Calls.note();
        return 5L << 30;
    }

    public static void setScreenBrightness(int level) {
        Calls.note(level);
    }

    public static int getScreenBrightness() {
        Calls.note();
        return 200;
    }

    public static void openURL(String url) {
        Calls.note(url);
    }

    public static String RSAEnCrypto(String text, String modulus, String exponent) {
        Calls.note(text, modulus, exponent);
        return "cipher";
    }

    public static int getNetworkConnectedType() {
        Calls.note();
        return 1;
    }

    public static void openWIFI() {
        Calls.note();
    }

    public static boolean checkClass(String name) {
        return QVHelper.class.getResource("/" + name.replace('.', '/') + ".class") != null;
    }
}

package com.tolvar.shell;

public final class ShellRenderer {
    public static native void nativeInit(int width, int height);
    public static native void nativeResize(int width, int height);
    public static native void nativeRender();
    public static native void nativeOnPause();
    public static native void nativeOnResume();
    public static native void nativeTouches(int phase, int[] pointerIds, float[] positions);
    public static native boolean nativeKeyDown(int keyCode);
    public static native void nativeInsertText(String text);
    public static native void nativeDeleteBackward();
    public static native void nativeResetText(String text);
    public static native String nativeGetContentText();
}

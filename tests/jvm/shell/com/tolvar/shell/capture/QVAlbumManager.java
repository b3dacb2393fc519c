package com.tolvar.shell.capture;

import testing.Calls;

public final class QVAlbumManager {
    /** The picture that the player took or chose, for the open album. */
    public static native void returnImage(byte[] picture);

    public static void openAlbums(int width, int height, int quality) {
        Calls.note(width, height, quality);
    }

    public static void openCamera(int width, int height, int quality) {
        Calls.note(width, height, quality);
    }

    public static void saveScreenToAlbums() {
        Calls.note();
    }
}

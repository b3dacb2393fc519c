package com.tolvar.shell.capture;

import testing.Calls;

public final class QVAlbumManager {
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

package com.tolvar.shell;

import testing.Calls;

public final class ShellText {
    /** What every text is drawn as: at first two pixels in a row. */
    public static byte[] picture = {0, 2, 0, 1, 1, 2, 3, 4, 5, 6, 7, 8};

    public static byte[] render(String text, String face, int size, int width, int height, int alignment,
            int outlineWidth, int color, int outlineColor) {
        Calls.note(text, face, size, width, height, alignment, outlineWidth, color, outlineColor);
        return picture;
    }
}

package com.tolvar.shell;

import testing.Calls;

public final class ShellText {
    /** What every text is drawn as: at first two pixels in a row. */
    public static byte[] picture = {0, 2, 0, 1, 0x40, 0x20, 0, (byte) 0x80, 0, 0, 0, 0};

    public static byte[] render(String text, String face, int size, int width, int height, int alignment,
            int outlineWidth, int color, int outlineColor) {
        Calls.note(text, face, size, width, height, alignment, outlineWidth, color, outlineColor);
        return picture;
    }
}

package com.tolvar.shell;

import testing.Calls;

/** A font with one glyph, three pixels by two, and one broken glyph for "x". */
public final class ShellFont {
    private int size;

    private static native void onCharactorLoaded(int[] argb, int width);

    public void setFont(String face, int size, boolean bold, boolean italic) {
        Calls.note(face, size, bold, italic);
        this.size = size;
    }

    public int getHeight() {
        return size + 2;
    }

    public boolean loadCharactor(char character) {
        if (character == 'x') {
            // A picture without a width, which the library must not divide by.
            onCharactorLoaded(new int[] {-1, -1}, 0);
            return true;
        }
        if (character != '中')
            return false;
        onCharactorLoaded(new int[] {0x01FFFFFF, 0x02000000, 0x03123456, 0, 0x80000000, -1}, 3);
        return true;
    }
}

package testing;

/**
 * What the phone gives the shell and Java cannot make: an OpenGL ES surface, and the game's servers on the
 * network. The natives are in stage/Stage.cpp, which has none of the game in it.
 */
public final class Stage {
    static {
        System.load(System.getProperty("testing.stage"));
    }

    /** Starts the stand-in servers on the built content. Gives the "system.ini" sections that lead there. */
    public static native String startServers(String content);
    public static native void stopServers();
    public static native int gamePort();
    /** The body of the game server's oldest request of that type, waiting a few seconds; null for none. */
    public static native byte[] nextRequest(int type);
    /** Whether a request of that type is there to take, without waiting. */
    public static native boolean received(int type);
    /**
     * Stands the demo role on its tile, and gives its id (four bytes, little-endian), then the bodies of the
     * role data and the map entry that the game server sends on entering.
     */
    public static native byte[][] placeRole();
    /** How many connections have greeted the game server. */
    public static native int hellos();
    /** Tells the game server that the role has entered, so that it describes the role's map. */
    public static native void roleEntered();

    /** An offscreen surface, its context current on the calling thread. */
    public static native boolean openSurface(int width, int height);
    public static native void closeSurface();
    /** RGBA, the bottom row first. Null when they cannot be read. */
    public static native byte[] readPixels(int x, int y, int width, int height);
}

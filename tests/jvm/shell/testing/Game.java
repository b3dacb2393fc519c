package testing;

import com.tolvar.shell.QVAssetsHelp;
import com.tolvar.shell.ShellHelper;
import com.tolvar.shell.ShellRenderer;
import com.tolvar.shell.ShellTaskPool;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.stream.Stream;
import java.util.zip.ZipEntry;
import java.util.zip.ZipOutputStream;

/**
 * The loaded library started as the shell starts it: on a GL surface, in a fresh home, with an APK of the
 * built assets whose "system.ini" leads to the stand-in servers. It then fetches its packages by itself.
 */
public final class Game implements AutoCloseable {
    /** One and a half times the game's design size of 800 by 480. */
    public static final int WIDTH = 1200;
    public static final int HEIGHT = 720;
    public static final float SCALE = 1.5f;

    public final Path home;
    public final Path card;
    public final RenderThread view;
    private final List<String> calls = new ArrayList<>();

    /** `settings` are further "system.ini" lines, which hold over those before them. */
    public Game(String settings) throws Exception {
        home = Files.createTempDirectory("tolvar");
        Path content = Path.of(System.getProperty("testing.content"));
        Path apk = home.resolve("game.apk");
        pack(content.resolve("assets"), Stage.startServers(content.toString()) + settings, apk);
        card = Files.createDirectory(home.resolve("sdcard"));
        ShellTaskPool.serve(4);
        QVAssetsHelp.freeKilobytes = 1 << 20;
        ShellHelper.nativeSetPaths(apk.toString(), home.resolve("files").toString());
        QVAssetsHelp.nativeCheckSDCard(true, home.resolve("files").toString(), card.toString(),
            (int) ProcessHandle.current().pid(), QVAssetsHelp.freeKilobytes);
        view = new RenderThread(WIDTH, HEIGHT);
        view.start();
    }

    @Override
    public void close() throws Exception {
        try {
            view.finish();
        } finally {
            ShellTaskPool.stopServing();
            Stage.stopServers();
            try (Stream<Path> paths = Files.walk(home)) {
                paths.sorted(Comparator.reverseOrder()).forEach(path -> path.toFile().delete());
            }
        }
    }

    /** Waits until the login menu is drawn, after the update check and the download of every package. */
    public void waitForLoginMenu() throws Exception {
        view.waitUntil("at the login menu", () -> asked("ShellText.render[Play the prologue,"));
    }

    /** Whether the library has made a call that starts so, since the game started. */
    public boolean asked(String start) {
        calls.addAll(Calls.take());
        return calls.stream().anyMatch(call -> call.startsWith(start));
    }

    /** A touch and its release a frame later, at a point of the design. */
    public void tap(float x, float y) throws Exception {
        int[] pointer = {1};
        float[] place = {x * SCALE, y * SCALE};
        view.call(() -> {
            ShellRenderer.nativeTouches(0, pointer, place);
            return null;
        });
        view.call(() -> {
            ShellRenderer.nativeTouches(2, pointer, place);
            return null;
        });
    }

    /** Red, green and blue of the frame just drawn, at a point of the design. */
    public static int[] pixel(float x, float y) {
        byte[] rgba = Stage.readPixels(Math.round(x * SCALE), HEIGHT - 1 - Math.round(y * SCALE), 1, 1);
        Check.equal(true, rgba != null);
        return new int[] {rgba[0] & 0xFF, rgba[1] & 0xFF, rgba[2] & 0xFF};
    }

    /** The APK's "assets/" entries: the built assets, with the settings added to "system.ini". */
    private static void pack(Path assets, String settings, Path apk) throws IOException {
        try (ZipOutputStream zip = new ZipOutputStream(Files.newOutputStream(apk));
             Stream<Path> files = Files.walk(assets)) {
            for (Path file : (Iterable<Path>) files.filter(Files::isRegularFile).sorted()::iterator) {
                String name = assets.relativize(file).toString();
                zip.putNextEntry(new ZipEntry("assets/" + name));
                Files.copy(file, zip);
                // Of two values for one key, the later holds.
                if (name.equals("system.ini"))
                    zip.write(("\n" + settings).getBytes(StandardCharsets.UTF_8));
                zip.closeEntry();
            }
        }
    }
}

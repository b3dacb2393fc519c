import com.tolvar.shell.QVAssetsHelp;
import com.tolvar.shell.ShellHelper;
import com.tolvar.shell.ShellRenderer;
import com.tolvar.shell.ShellTaskPool;
import com.tolvar.tools.DownLoadResources;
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
import testing.Calls;
import testing.Check;
import testing.RenderThread;
import testing.Stage;

/**
 * The shipped library started as the shell starts it, on a GL surface, in a fresh home and against the
 * stand-in servers: it fetches its packages, draws the login screen, and answers a touch.
 */
public final class GameTest {
    /** One and a half times the game's design size of 800 by 480. */
    private static final int WIDTH = 1200;
    private static final int HEIGHT = 720;
    private static final float SCALE = 1.5f;

    private static final List<String> calls = new ArrayList<>();

    public static void testTheLoginScreenIsDrawnAndTakesATouch() throws Exception {
        Path home = Files.createTempDirectory("tolvar");
        Path content = Path.of(System.getProperty("testing.content"));
        Path apk = home.resolve("game.apk");
        pack(content.resolve("assets"), Stage.startServers(content.toString()), apk);
        Path card = Files.createDirectory(home.resolve("sdcard"));
        ShellTaskPool.serve(4);
        QVAssetsHelp.freeKilobytes = 1 << 20;
        ShellHelper.nativeSetPaths(apk.toString(), home.resolve("files").toString());
        QVAssetsHelp.nativeCheckSDCard(true, home.resolve("files").toString(), card.toString(),
            (int) ProcessHandle.current().pid(), QVAssetsHelp.freeKilobytes);

        RenderThread view = new RenderThread(WIDTH, HEIGHT);
        view.start();
        try {
            // The login menu, after the update check and the download of every package.
            view.waitUntil("at the login menu", () -> asked("ShellText.render[Play the prologue,"));
            Check.equal(true, asked("DownLoadResources.startCheckDownLoadState[]"));
            Check.equal(1, DownLoadResources.getDownLoadState());
            Check.equal(true, Files.exists(card.resolve("Tolvar/res/update_version.txt")));
            // Its "Log in" button spans 250 to 550 across and 202 to 254 down.
            view.waitUntil("drawing the button", () -> isOrange(pixel(420, 220)));

            tap(view, 400, 228);
            view.waitUntil("at the account entry", () -> asked("ShellText.render[Your account name,"));
            // The account field, 298 to 548 across and 202 to 238 down, now lies where the button was.
            view.waitUntil("drawing the account field", () -> isDark(pixel(420, 220)));
            tap(view, 420, 220);
            view.waitUntil("typing", () -> asked("ShellHelper.openKeyboard[]"));
            Check.equal(false, asked("ShellHelper.showMessageBox"));
        } finally {
            view.finish();
            ShellTaskPool.stopServing();
            Stage.stopServers();
            try (Stream<Path> paths = Files.walk(home)) {
                paths.sorted(Comparator.reverseOrder()).forEach(path -> path.toFile().delete());
            }
        }
    }

    /** The APK's "assets/" entries: the built assets, with "system.ini" leading to the servers. */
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

    /** Whether the library has made a call that starts so, since the test began. */
    private static boolean asked(String start) {
        calls.addAll(Calls.take());
        return calls.stream().anyMatch(call -> call.startsWith(start));
    }

    /** A touch and its release a frame later, at a point of the design. */
    private static void tap(RenderThread view, float x, float y) throws Exception {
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
    private static int[] pixel(float x, float y) {
        byte[] rgba = Stage.readPixels(Math.round(x * SCALE), HEIGHT - 1 - Math.round(y * SCALE), 1, 1);
        Check.equal(true, rgba != null);
        return new int[] {rgba[0] & 0xFF, rgba[1] & 0xFF, rgba[2] & 0xFF};
    }

    private static boolean isOrange(int[] rgb) {
        return rgb[0] > 150 && rgb[0] > rgb[1] + 40 && rgb[1] > rgb[2] + 20;
    }

    private static boolean isDark(int[] rgb) {
        return rgb[0] + rgb[1] + rgb[2] < 150;
    }
}

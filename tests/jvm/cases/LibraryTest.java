import com.tolvar.shell.QVAssetsHelp;
import com.tolvar.shell.ShellHelper;
import com.tolvar.shell.ShellRenderer;
import com.tolvar.shell.capture.QVAlbumManager;
import com.tolvar.tools.DownLoadResources;
import com.tolvar.tools.QVUpdate;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import testing.Calls;
import testing.Check;

/** The shipped library, taken through a whole visit as a shell would. There is no GL context behind it. */
public final class LibraryTest {
    public static void testAVisit() throws Exception {
        Path home = Files.createTempDirectory("tolvar");
        ShellHelper.nativeSetPaths(home.resolve("game.apk").toString(), home.toString());
        QVAssetsHelp.nativeCheckSDCard(true, null, home.toString(), (int) ProcessHandle.current().pid(), 4096);

        ShellRenderer.nativeInit(1280, 720);
        Check.equal(true, Calls.take().stream().anyMatch(call -> call.contains("setFrameInterval")));
        ShellRenderer.nativeResize(1920, 1080);
        ShellRenderer.nativeTouches(0, new int[] {3}, new float[] {10, 20});
        ShellRenderer.nativeRender();
        ShellRenderer.nativeTouches(3, new int[] {3}, new float[] {10, 20});
        ShellRenderer.nativeOnPause();

        // Coming back with a new context is no second launch.
        Calls.take();
        ShellRenderer.nativeInit(1920, 1080);
        Check.equal(false, Calls.take().stream().anyMatch(call -> call.contains("setFrameInterval")));
        ShellRenderer.nativeOnResume();
        ShellRenderer.nativeRender();

        // With no album open a picture is dropped, and no picture is nothing.
        QVAlbumManager.returnImage(null);
        QVAlbumManager.returnImage(new byte[] {(byte) 0xFF, (byte) 0xD8, 0, 1});

        Check.equal(1, DownLoadResources.getDownLoadState());
        QVUpdate.updateFinish(0);

        Check.equal(true, ShellRenderer.nativeKeyDown(4));
        Check.equal(false, ShellRenderer.nativeKeyDown(24));
        Check.equal("", ShellRenderer.nativeGetContentText());
        Files.walk(home).sorted(Comparator.reverseOrder()).forEach(path -> path.toFile().delete());
    }
}

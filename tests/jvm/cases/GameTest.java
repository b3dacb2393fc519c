import com.tolvar.tools.DownLoadResources;
import java.nio.file.Files;
import testing.Check;
import testing.Game;

/**
 * The shipped library started as the shell starts it, on a GL surface, in a fresh home and against the
 * stand-in servers: it fetches its packages, draws the login screen, and answers a touch.
 */
public final class GameTest {
    public static void testTheLoginScreenIsDrawnAndTakesATouch() throws Exception {
        try (Game game = new Game("")) {
            game.waitForLoginMenu();
            Check.equal(true, game.asked("DownLoadResources.startCheckDownLoadState[]"));
            Check.equal(1, DownLoadResources.getDownLoadState());
            Check.equal(true, Files.exists(game.card.resolve("Tolvar/res/update_version.txt")));
            // Its "Log in" button spans 250 to 550 across and 202 to 254 down.
            game.view.waitUntil("drawing the button", () -> isOrange(Game.pixel(420, 220)));

            game.tap(400, 228);
            game.view.waitUntil("at the account entry", () -> game.asked("ShellText.render[Your account name,"));
            // The account field, 298 to 548 across and 202 to 238 down, now lies where the button was.
            game.view.waitUntil("drawing the account field", () -> isDark(Game.pixel(420, 220)));
            game.tap(420, 220);
            game.view.waitUntil("typing", () -> game.asked("ShellHelper.openKeyboard[]"));
            Check.equal(false, game.asked("ShellHelper.showMessageBox"));
        }
    }

    private static boolean isOrange(int[] rgb) {
        return rgb[0] > 150 && rgb[0] > rgb[1] + 40 && rgb[1] > rgb[2] + 20;
    }

    private static boolean isDark(int[] rgb) {
        return rgb[0] + rgb[1] + rgb[2] < 150;
    }
}

import com.tolvar.shell.ShellRenderer;
import com.tolvar.tools.DownLoadResources;
import java.nio.file.Files;
import java.util.Arrays;
import testing.Check;
import testing.Game;
import testing.Stage;

/**
 * The shipped library started as the shell starts it, on a GL surface, in a fresh home and against the
 * stand-in servers: it fetches its packages, draws the login screen, and is played from there into the world
 * and its mail box with the shell's touches and typing alone.
 */
public final class GameTest {
    private static final int GET_PACKSACK = 0x2500;
    private static final int GET_MAIL_LIST = 0x4804;
    private static final int MAIL_DETAIL = 0x4806;
    private static final int MAIL_ID_LENGTH = 8;

    public static void testThePlayerLogsInEntersTheWorldAndReadsTheMail() throws Exception {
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
            type(game, "wanderer");
            // The password field lies 68 below, and the account entry's own "Log in" button below both.
            game.tap(420, 288);
            type(game, "demo123");
            game.tap(400, 370);
            game.view.waitUntil("at the server list", () -> game.asked("ShellText.render[Choose a server,"));

            // The first recommended server, then the role list's "Enter the world".
            game.tap(261, 278);
            game.view.waitUntil("at the role list", () -> game.asked("ShellText.render[Enter the world,"));
            game.tap(620, 372);
            game.view.waitUntil("in the world", () -> game.asked("ShellText.render[Greenhollow,"));
            Check.equal(true, Stage.nextRequest(GET_PACKSACK) != null);

            // The server tells of unread mail on entering, and the HUD shows its envelope on an orange ring.
            game.view.waitUntil("showing the unread mail", () -> isOrange(Game.pixel(656, 96)));
            game.tap(663, 90);
            // A page of 25 rows from the first on, and then the newest mail, which opens by itself.
            Check.equal("[25, 1, 0, 0]", Arrays.toString(Stage.nextRequest(GET_MAIL_LIST)));
            Check.equal(MAIL_ID_LENGTH, Stage.nextRequest(MAIL_DETAIL).length);
            game.view.waitUntil("listing the mail",
                () -> game.asked("ShellText.render[Brenna: For the road,"));
            // The social frame stands over the whole world: its "Mail" tab and the first row are chosen, and
            // the open mail shows its healing draught.
            game.view.waitUntil("drawing the mail box", () -> isGold(Game.pixel(596, 30))
                && isGold(Game.pixel(200, 76)) && isNavy(Game.pixel(200, 440))
                && isRed(Game.pixel(398, 333)));
            Check.equal(false, game.asked("ShellHelper.showMessageBox"));
        }
    }

    /** What the keyboard gives the field that has the focus. */
    private static void type(Game game, String text) throws Exception {
        game.view.call(() -> {
            ShellRenderer.nativeInsertText(text);
            return null;
        });
    }

    private static boolean isOrange(int[] rgb) {
        return rgb[0] > 150 && rgb[0] > rgb[1] + 40 && rgb[1] > rgb[2] + 20;
    }

    private static boolean isRed(int[] rgb) {
        return rgb[0] > 150 && rgb[0] > rgb[1] + 80 && rgb[0] > rgb[2] + 80;
    }

    private static boolean isGold(int[] rgb) {
        return rgb[0] > rgb[1] + 10 && rgb[1] > rgb[2] + 30 && rgb[0] < 170;
    }

    private static boolean isNavy(int[] rgb) {
        return rgb[2] > rgb[0] + 20 && rgb[0] + rgb[1] + rgb[2] < 200;
    }

    private static boolean isDark(int[] rgb) {
        return rgb[0] + rgb[1] + rgb[2] < 150;
    }
}

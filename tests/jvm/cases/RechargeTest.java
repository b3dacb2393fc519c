import com.sun.net.httpserver.HttpServer;
import com.tolvar.ggplay.GooglePlaySDK;
import com.tolvar.jxsdk.JxSdkMgr;
import java.io.IOException;
import java.net.InetSocketAddress;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;
import testing.Check;
import testing.Game;
import testing.Stage;

/**
 * The editions' payments across the Java boundary: the library runs on the stage, the doubles of
 * docs/channels.md stand for the publishers' SDKs, and the Vietnam gateway stands on the stage's network.
 * The natives are in probe/RechargeProbe.cpp.
 */
public final class RechargeTest {
    private static native void build(short channelCode, int appid, String label);
    private static native void connect(int port);
    private static native float[] openTaiwanScreen(String button);
    private static native boolean enterRole(int port, byte[][] role);
    private static native boolean inGame();
    private static native float[] find(String name);

    /** A loopback address of its own, as the gateway's port is fixed. */
    private static final String GATEWAY = "127.0.0.3";
    private static final String KEY = "stage-key01";
    private static final int STORE_CHECK = 0x4c82;

    public static void testEachEditionHandsItsPaymentOn() throws Exception {
        List<String> posts = new CopyOnWriteArrayList<>();
        HttpServer gateway = HttpServer.create(new InetSocketAddress(GATEWAY, 8080), 0);
        gateway.createContext("/vietnam/", exchange -> {
            String body = new String(exchange.getRequestBody().readAllBytes(), StandardCharsets.UTF_8);
            posts.add(exchange.getRequestMethod() + " " + exchange.getRequestURI() + " "
                + exchange.getRequestHeaders().getFirst("Content-Type") + " " + body);
            exchange.sendResponseHeaders(200, -1);
            exchange.close();
        });
        gateway.start();
        try (Game game = new Game("[Vietnam]\ngateway=" + GATEWAY + "\nkey=" + KEY + "\n")) {
            game.waitForLoginMenu();

            float[] product = game.view.call(() -> {
                build((short) 1170, 31, "1170_1");
                return openTaiwanScreen("604_60");
            });
            Check.equal(true, product != null);
            game.tap(product[0], product[1]);
            game.view.waitUntil("paying in Taiwan",
                () -> game.asked("TWSDK.Recharge[604_60, {partersid7partersid}, 1170_1]"));

            game.view.call(() -> {
                build((short) 1288, 7, "");
                JxSdkMgr.rechargeSuccessCallBackVN(1, "card", 20, 3, "ok", "17", "tok", "id");
                return null;
            });
            game.view.waitUntil("posting to the gateway", () -> !posts.isEmpty());
            String post = posts.get(0);
            Check.equal(true, post.startsWith("POST /vietnam/yuenan application/x-www-form-urlencoded username="));
            Check.equal(true, post.endsWith(
                "&channel=1288&type=1&amount=20&status=3&msg=ok&time=17&token=tok&transid=id&fuid=7&key=" + KEY));

            game.view.call(() -> {
                build((short) 1358, 7, "");
                connect(Stage.gamePort());
                return null;
            });
            game.view.call(() -> {
                GooglePlaySDK.rechargeCallBack("{\"orderId\":\"g1\"}", "sig");
                return null;
            });
            Check.equal(Arrays.toString(storeCheck(1358, "{\"orderId\":\"g1\"}", "sig")),
                Arrays.toString(Stage.nextRequest(STORE_CHECK)));
            Check.equal(1, posts.size());
        } finally {
            gateway.stop(0);
        }
    }

    public static void testTheDemoRoleRechargesThroughItsChannel() throws Exception {
        try (Game game = new Game("")) {
            game.waitForLoginMenu();
            enterTheDemoRole(game);
        }
    }

    /** As the road from the role list does once the game server has let the role in. */
    private static void enterTheDemoRole(Game game) throws Exception {
        int greeted = Stage.hellos();
        byte[][] role = Stage.placeRole();
        Check.equal(true, game.view.call(() -> enterRole(Stage.gamePort(), role)));
        game.view.waitUntil("greeting the game server", () -> Stage.hellos() > greeted);
        Stage.roleEntered();
        game.view.waitUntil("in the game", RechargeTest::inGame);
    }

    /** u16 channel code, then each text as u16 length, its bytes and the trailer byte. */
    private static byte[] storeCheck(int channelCode, String... texts) throws IOException {
        ByteBuffer body = ByteBuffer.allocate(256).order(ByteOrder.LITTLE_ENDIAN);
        body.putShort((short) channelCode);
        for (String text : texts) {
            byte[] bytes = text.getBytes(StandardCharsets.UTF_8);
            body.putShort((short) bytes.length).put(bytes).put((byte) 0x45);
        }
        return Arrays.copyOf(body.array(), body.position());
    }
}

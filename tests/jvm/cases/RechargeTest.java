import com.sun.net.httpserver.HttpServer;
import com.tolvar.ggplay.GooglePlaySDK;
import com.tolvar.jxsdk.JxSdkMgr;
import com.tolvar.sdk.amazon.SDKAmazon;
import com.tolvar.sdk.mobage.SDKmobage;
import com.tolvar.sdk.ydmm.YDmmSdk;
import java.net.BindException;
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

    /** The gateway's port is fixed, so the gateway stands on a loopback address that nothing else holds. */
    private static final int GATEWAY_PORT = 8080;
    private static final int LAST_LOOPBACK = 254;
    private static final String KEY = "stage-key01";
    private static final int STORE_CHECK = 0x4c82;
    private static final int MOBAGE_PAID = 0x4c2e;
    private static final int YDMM_PAID = 0x4c30;
    private static final int AMAZON_PURCHASE = 0x4c46;

    public static void testEachEditionHandsItsPaymentOn() throws Exception {
        List<String> posts = new CopyOnWriteArrayList<>();
        HttpServer gateway = freeGateway();
        String address = gateway.getAddress().getHostString();
        gateway.createContext("/vietnam/", exchange -> {
            String body = new String(exchange.getRequestBody().readAllBytes(), StandardCharsets.UTF_8);
            posts.add(exchange.getRequestMethod() + " " + exchange.getRequestURI() + " "
                + exchange.getRequestHeaders().getFirst("Content-Type") + " " + body);
            exchange.sendResponseHeaders(200, -1);
            exchange.close();
        });
        gateway.start();
        try (Game game = new Game("[Vietnam]\ngateway=" + address + "\nkey=" + KEY + "\n")) {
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

            // YDMM takes the typed amount itself; the game server hears of the payment, and its answer
            // closes the screen.
            chooseBuild(game, 1023);
            openRecharge(game);
            tap(game, "8");
            tap(game, "enter");
            game.view.waitUntil("paying through YDMM",
                () -> game.asked("YDmmSdk.onCharge[8, qvtolvar,1023,wanderer,7]"));
            game.view.call(() -> {
                YDmmSdk.PaySure("mm-1");
                return null;
            });
            Check.equal(hex(body(u32(8), u32(1023), text("mm-1"), text("wanderer"))),
                hex(Stage.nextRequest(YDMM_PAID)));
            game.view.waitUntil("closing on the server's answer", () -> find("enter") == null);

            // Mobage confirms what its SDK reports while the screen is open; a typed amount is ordered from
            // the game server, whose order goes to the SDK.
            chooseBuild(game, 500);
            openRecharge(game);
            game.view.call(() -> {
                SDKmobage.reqmobagePayConfirm("done");
                return null;
            });
            Check.equal(hex(body(text(""), text(""), text(""), text("done"))),
                hex(Stage.nextRequest(MOBAGE_PAID)));
            tap(game, "3");
            tap(game, "0");
            tap(game, "enter");
            game.view.waitUntil("paying through Mobage",
                () -> game.asked("SDKmobage.paymobageSDK[5, MB-1, ]"));
            game.view.waitUntil("closing after the order", () -> find("enter") == null);

            // Amazon sells a store product, and its purchase token goes to the game server.
            chooseBuild(game, 1246);
            openRecharge(game);
            tap(game, "tolvar.recharge.item2");
            game.view.waitUntil("buying from Amazon",
                () -> game.asked("SDKAmazon.rechargeAmazonSdk[diamonds_300]"));
            game.view.call(() -> {
                SDKAmazon.onPurchaseResponse("amz-token", "amz-user");
                return null;
            });
            // The token, then the store's user id.
            Check.equal(hex(body(u16(1246), text("amz-token"), text("amz-user"))),
                hex(Stage.nextRequest(AMAZON_PURCHASE)));
            tap(game, "close");
            game.view.waitUntil("closing the store products", () -> find("tolvar.recharge.item2") == null);

            // With the screens gone, the SDKs' reports reach nobody. A Google Play report, which the game
            // always passes on, comes after them.
            game.view.call(() -> {
                YDmmSdk.PaySure("mm-2");
                SDKmobage.reqmobagePayConfirm("again");
                SDKAmazon.onPurchaseResponse("amz-again", "amz-user");
                GooglePlaySDK.rechargeCallBack("{}", "sig");
                return null;
            });
            Check.equal(true, Stage.nextRequest(STORE_CHECK) != null);
            for (int dropped : new int[] {YDMM_PAID, MOBAGE_PAID, AMAZON_PURCHASE})
                Check.equal(false, Stage.received(dropped));
        }
    }

    /** On the first loopback address from 127.0.0.3 whose gateway port is free: other games may hold some. */
    private static HttpServer freeGateway() throws Exception {
        for (int host = 3;; ++host) {
            try {
                return HttpServer.create(new InetSocketAddress("127.0.0." + host, GATEWAY_PORT), 0);
            } catch (BindException taken) {
                if (host == LAST_LOOPBACK)
                    throw taken;
            }
        }
    }

    private static void chooseBuild(Game game, int channelCode) throws Exception {
        game.view.call(() -> {
            build((short) channelCode, 7, "");
            return null;
        });
    }

    /** "cz" on the VIP screen, which the main menu's VIP function opens. */
    private static void openRecharge(Game game) throws Exception {
        if (game.view.call(() -> find("cz")) == null) {
            tapSettled(game, "nk2");
            tapSettled(game, "8");
        }
        tap(game, "cz");
    }

    /** Taps the component once it stands still: the main menu slides in, and a tap on it while it moves can miss. */
    private static void tapSettled(Game game, String name) throws Exception {
        float[][] last = new float[1][];
        game.view.waitUntil(name + " standing still", () -> {
            float[] now = find(name);
            boolean still = now != null && last[0] != null && Arrays.equals(now, last[0]);
            last[0] = now;
            return still;
        });
        game.tap(last[0][0], last[0][1]);
    }

    /** Taps the topmost visible component of that name, once there is one. */
    private static void tap(Game game, String name) throws Exception {
        float[][] found = new float[1][];
        game.view.waitUntil("showing " + name, () -> (found[0] = find(name)) != null);
        game.tap(found[0][0], found[0][1]);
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

    /** u16 channel code, then each text. */
    private static byte[] storeCheck(int channelCode, String... texts) {
        byte[][] fields = new byte[texts.length + 1][];
        fields[0] = u16(channelCode);
        for (int index = 0; index < texts.length; ++index)
            fields[index + 1] = text(texts[index]);
        return body(fields);
    }

    private static byte[] body(byte[]... fields) {
        ByteBuffer body = ByteBuffer.allocate(512);
        for (byte[] field : fields)
            body.put(field);
        return Arrays.copyOf(body.array(), body.position());
    }

    private static byte[] u16(int value) {
        return ByteBuffer.allocate(2).order(ByteOrder.LITTLE_ENDIAN).putShort((short) value).array();
    }

    private static byte[] u32(int value) {
        return ByteBuffer.allocate(4).order(ByteOrder.LITTLE_ENDIAN).putInt(value).array();
    }

    /** A text: its u16 length, its bytes and the trailer byte. */
    private static byte[] text(String value) {
        byte[] bytes = value.getBytes(StandardCharsets.UTF_8);
        return body(u16(bytes.length), bytes, new byte[] {0x45});
    }

    private static String hex(byte[] bytes) {
        if (bytes == null)
            return "none";
        StringBuilder text = new StringBuilder();
        for (byte value : bytes)
            text.append(String.format("%02x", value));
        return text.toString();
    }
}

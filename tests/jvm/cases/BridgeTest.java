import com.tolvar.shell.QVHelper;
import com.tolvar.shell.ShellRenderer;
import com.tolvar.shell.ShellTaskPool;
import com.tolvar.shell.ShellText;
import java.math.BigInteger;
import java.nio.charset.StandardCharsets;
import java.util.List;
import testing.Calls;
import testing.Check;

/** Calls in both directions. The natives are in probe/BridgeProbe.cpp and report what they saw as text. */
public final class BridgeTest {
    /** The probe's key, of 512 bits. */
    private static final String MODULUS = BigInteger.TWO.pow(512).subtract(BigInteger.ONE).toString();

    private static native byte[] echoThroughJava(byte[] utf8);
    private static native String callWhatFails();
    private static native int callFromNativeThreads(int threads, int callsEach);
    private static native String callEveryService();
    private static native void playEverySound();
    private static native String renderText();
    private static native String renderGlyphs();
    private static native String keepSecret();
    private static native void queueTasks();
    private static native void listenForInput(boolean listening);

    public static String echo(String text) {
        Calls.note(text);
        return text.isEmpty() ? null : text;
    }

    public static String fail() {
        throw new IllegalStateException();
    }

    public static void report(String event) {
        Calls.note(event);
    }

    private static String echoed(byte[] bytes) {
        return new String(echoThroughJava(bytes), StandardCharsets.UTF_8);
    }

    public static void testTextCrossesAsRealUtf8() {
        String text = "中ที่ệ😀";
        Check.equal(text, echoed(text.getBytes(StandardCharsets.UTF_8)));
        Check.calls("BridgeTest.echo[" + text + "]");
        Check.equal("a?b", echoed(new byte[] {'a', (byte) 0xFF, 'b', 0, 'c'}));
        Check.equal("", echoed(new byte[0]));
    }

    public static void testFailuresAreOrdinary() {
        Check.equal("no class 0, no method 0, other types 0, throws 0, afterwards 1", callWhatFails());
    }

    public static void testNativeThreadsAttachAndDetach() {
        int threadsBefore = Thread.activeCount();
        Check.equal(4 * 200, callFromNativeThreads(4, 200));
        Check.equal(threadsBefore, Thread.activeCount());
    }

    public static void testTheLoginKeyBlockOpensWithItsPrivateKeyAndAnOversizedTextGivesNone() {
        BigInteger p = new BigInteger("170141183460469231731687303715884105727"); // 2^127 - 1
        BigInteger q = new BigInteger("618970019642690137449562111"); // 2^89 - 1
        BigInteger n = p.multiply(q);
        BigInteger e = BigInteger.valueOf(65537);
        BigInteger d = e.modInverse(p.subtract(BigInteger.ONE).multiply(q.subtract(BigInteger.ONE)));
        String sealed = QVHelper.RSAEnCrypto("wanderer", n.toString(), e.toString());
        int size = (n.bitLength() + 7) / 8;
        Check.equal(2 * size, sealed.length());
        byte[] block = new BigInteger(sealed, 16).modPow(d, n).toByteArray();
        // The leading 0x00 falls away as a number: the block reads 0x02, non-zero filler, 0x00, the text.
        Check.equal(2, (int) block[0]);
        int end = 1;
        while (block[end] != 0)
            ++end;
        Check.equal(true, end >= 9);
        Check.equal("wanderer", new String(block, end + 1, block.length - end - 1, StandardCharsets.UTF_8));
        Check.equal("", QVHelper.RSAEnCrypto("x".repeat(size - 10), n.toString(), e.toString()));
        Check.equal("", QVHelper.RSAEnCrypto("text", "not a number", "65537"));
        Calls.take();
    }

    public static void testEveryServiceFindsItsMethod() {
        Check.equal("android-eyJtYWMiOiIwYToxYiIsIm1vZGVsIjoiUGhvbmUifQ== 6442450944 5368709120 4096 200 1 128 42 1",
            callEveryService());
        List<String> calls = Calls.take();
        Check.equal(List.of(
            "QVHelper.RSAEnCrypto[text, " + MODULUS + ", 65537]",
            "QVNotification.setNotification[a, b, c, 1, 2]",
            "QVHelper.setScreenBrightness[9]",
            "QVHelper.openURL[http://example.org]",
            "QVHelper.openWIFI[]",
            "QVAlbumManager.openAlbums[364, 440, 50]",
            "QVAlbumManager.openCamera[366, 440, 50]",
            "QVAlbumManager.saveScreenToAlbums[]",
            "QVMediaVoice.startRecording[in.amr]",
            "QVMediaVoice.stopRecording[1]",
            "QVMediaVoice.startPlayVoice[out.amr]",
            "QVMediaVoice.stopPlayVoice[]",
            "QVMediaVoice.readUploadVoiceFile[up.amr]",
            "QVNotification.pushNotification[1, 2, a, b, c]",
            "QVNotification.cancelLocalNotification[1]",
            "QVNotification.removeAllLocalNotification[]",
            "QVNotification.clearNotificationBar[]",
            "DownLoadResources.startCheckDownLoadState[]",
            "ShellHelper.showMessageBox[text, title]",
            "ShellHelper.exit[]"), calls.stream().filter(call -> !call.contains(".get")).toList());
    }

    public static void testEverySoundCallFindsItsMethod() {
        playEverySound();
        Check.calls(
            "ShellAudio.preloadBackgroundMusic[/m.mp3]", "ShellAudio.playBackgroundMusic[/m.mp3, true]",
            "ShellAudio.pauseBackgroundMusic[]", "ShellAudio.resumeBackgroundMusic[]",
            "ShellAudio.stopBackgroundMusic[]", "ShellAudio.preloadEffect[/e.mp3]",
            "ShellAudio.playEffect[/e.mp3, false]", "ShellAudio.pauseEffect[7]", "ShellAudio.resumeEffect[7]",
            "ShellAudio.stopEffect[7]", "ShellAudio.pauseAllEffects[]", "ShellAudio.resumeAllEffects[]",
            "ShellAudio.stopAllEffects[]", "ShellAudio.setVolumes[1.0, 0.5]", "ShellAudio.end[]");
    }

    public static void testTextPicturesAreCheckedAgainstTheirSize() {
        // The shell's pixels come premultiplied, and the library takes them as they are.
        Check.equal("2x1 64 32 0 128 0 0 0 0", renderText());
        Check.calls("ShellText.render[hi, song, 14, 0, 0, 17, 8, -1, -16777216]");
        for (byte[] broken : new byte[][] {null, {0, 9}, {0, 9, 0, 9, 1, 2, 3, 4}}) {
            ShellText.picture = broken;
            Check.equal("0x0", renderText());
        }
    }

    public static void testGlyphsComeBackThroughTheCallback() {
        Check.equal("height 14, 1 3x2 255 1 255 2 255 3 255 0 255 128 255 255 advance 3, other 1, cut to 16 bits 1",
            renderGlyphs());
        Check.calls("ShellFont.setFont[song, 12, true, false]");
    }

    public static void testSecretsAreKeptByTheShell() {
        Check.equal("none, pass, none", keepSecret());
    }

    public static void testTasksRunOnTheShellsWorker() throws Exception {
        queueTasks();
        Check.calls();
        ShellTaskPool.runQueued();
        Check.calls("BridgeTest.report[ran 解压]", "BridgeTest.report[deleted]", "BridgeTest.report[deleted]");
    }

    public static void testInputReachesTheEngine() {
        ShellRenderer.nativeInit(800, 480);
        Calls.take();
        listenForInput(true);
        ShellRenderer.nativeResetText("中");
        ShellRenderer.nativeInsertText("😀x");
        ShellRenderer.nativeDeleteBackward();
        Check.equal("中😀", ShellRenderer.nativeGetContentText());
        ShellRenderer.nativeTouches(0, new int[] {5, 6}, new float[] {10, 20});
        ShellRenderer.nativeTouches(0, new int[] {5}, new float[] {30, 40});
        ShellRenderer.nativeKeyDown(4);
        listenForInput(false);
        Check.calls("ShellHelper.openKeyboard[]", "BridgeTest.report[down 30 40]", "BridgeTest.report[back]",
            "ShellHelper.closeKeyboard[]");
    }
}

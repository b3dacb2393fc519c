import com.tolvar.shell.voice.QVMediaVoice;
import testing.Check;

/** What the device's voice class reports. The natives are in probe/VoiceProbe.cpp. */
public final class VoiceTest {
    private static native String voiceState();
    private static native void queueClip(String name);

    public static void testARecordingReportsItsLength() {
        QVMediaVoice.recordingFinish("qvtltest.amr", "4");
        Check.equal("4 s, queued:", voiceState());
        QVMediaVoice.recordingFinish(null, null);
        Check.equal(" s, queued:", voiceState());
    }

    public static void testTheEndOfAPlaybackIsMatchedByClipName() {
        queueClip("/2014/1/a.spx");
        queueClip("b.spx");
        QVMediaVoice.playFinish("/sdcard/res/cache/v/a.spx");
        Check.equal(" s, queued: b.spx", voiceState());
        QVMediaVoice.playFinish(null);
        Check.equal(" s, queued: b.spx", voiceState());
    }

    public static void testNoClipIsNoUpload() {
        String before = voiceState();
        QVMediaVoice.uploadVoiceData(null, 12);
        Check.equal(before, voiceState());
    }
}

package com.tolvar.shell.voice;

import testing.Calls;

public final class QVMediaVoice {
    public static native void recordingFinish(String fileName, String seconds);

    public static native void playFinish(String fileName);

    public static native void uploadVoiceData(byte[] data, int size);

    public static void startRecording(String path) {
        Calls.note(path);
    }

    public static void stopRecording(int keep) {
        Calls.note(keep);
    }

    public static void startPlayVoice(String path) {
        Calls.note(path);
    }

    public static void stopPlayVoice() {
        Calls.note();
    }

    public static int getRecordingVoicePercent() {
        Calls.note();
        return 42;
    }

    public static void readUploadVoiceFile(String path) {
        Calls.note(path);
    }
}

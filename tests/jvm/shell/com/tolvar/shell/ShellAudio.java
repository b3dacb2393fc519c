package com.tolvar.shell;

import testing.Calls;

public final class ShellAudio {
    public static void preloadBackgroundMusic(String path) {
        Calls.note(path);
    }

    public static void playBackgroundMusic(String path, boolean loop) {
        Calls.note(path, loop);
    }

    public static void stopBackgroundMusic() {
        Calls.note();
    }

    public static void pauseBackgroundMusic() {
        Calls.note();
    }

    public static void resumeBackgroundMusic() {
        Calls.note();
    }

    public static void preloadEffect(String path) {
        Calls.note(path);
    }

    public static int playEffect(String path, boolean loop) {
        Calls.note(path, loop);
        return 7;
    }

    public static void stopEffect(int id) {
        Calls.note(id);
    }

    public static void pauseEffect(int id) {
        Calls.note(id);
    }

    public static void resumeEffect(int id) {
        Calls.note(id);
    }

    public static void stopAllEffects() {
        Calls.note();
    }

    public static void pauseAllEffects() {
        Calls.note();
    }

    public static void resumeAllEffects() {
        Calls.note();
    }

    public static void setVolumes(float music, float effects) {
        Calls.note(music, effects);
    }

    public static void end() {
        Calls.note();
    }
}

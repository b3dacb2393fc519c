package com.tolvar.shell;

import testing.Calls;

public final class QVNotification {
    public static void pushNotification(int id, int time, String ticker, String title, String text) {
        Calls.note(id, time, ticker, title, text);
    }

    public static void cancelLocalNotification(int id) {
        Calls.note(id);
    }

    public static void removeAllLocalNotification() {
        Calls.note();
    }

    public static void clearNotificationBar() {
        Calls.note();
    }
}

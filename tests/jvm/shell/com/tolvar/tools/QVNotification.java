package com.tolvar.tools;

import testing.Calls;

public final class QVNotification {
    public static boolean setNotification(String ticker, String title, String text, int id, int time) {
        Calls.note(ticker, title, text, id, time);
        return false;
    }
}

package com.tolvar.shell;

import java.util.HashSet;
import java.util.Map;
import java.util.Set;
import java.util.TreeMap;

/** Holds its tasks until a test has them run. */
public final class ShellTaskPool {
    private record Task(long address, String name, boolean autoDelete) {}

    private static final Map<Integer, Task> queue = new TreeMap<>();
    private static final Set<Integer> canceled = new HashSet<>();
    private static int lastId;

    private static native void nativeRun(long task, String name, boolean autoDelete, boolean canceled);

    public static synchronized int executeTask(long task, String name, boolean autoDelete, int priority) {
        queue.put(++lastId, new Task(task, name, autoDelete));
        return lastId;
    }

    public static synchronized boolean cancelTask(int id) {
        return queue.containsKey(id) && canceled.add(id);
    }

    public static void runQueued() throws InterruptedException {
        Thread worker = new Thread(() -> queue.forEach(
            (id, task) -> nativeRun(task.address, task.name, task.autoDelete, canceled.contains(id))));
        worker.start();
        worker.join();
        queue.clear();
    }
}

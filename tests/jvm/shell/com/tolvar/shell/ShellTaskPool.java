package com.tolvar.shell;

import java.util.HashSet;
import java.util.Map;
import java.util.Set;
import java.util.TreeMap;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;

/** Holds its tasks until a test has them run, or runs them on workers once a test has it serve. */
public final class ShellTaskPool {
    private record Task(long address, String name, boolean autoDelete) {}

    private static final Map<Integer, Task> queue = new TreeMap<>();
    private static final Set<Integer> canceled = new HashSet<>();
    private static int lastId;
    private static ExecutorService workers;

    private static native void nativeRun(long task, String name, boolean autoDelete, boolean canceled);

    public static synchronized int executeTask(long task, String name, boolean autoDelete, int priority) {
        queue.put(++lastId, new Task(task, name, autoDelete));
        if (workers != null) {
            int id = lastId;
            workers.execute(() -> runTask(id));
        }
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

    /** From now on each task runs as soon as a worker is free. */
    public static synchronized void serve(int workerCount) {
        workers = Executors.newFixedThreadPool(workerCount);
    }

    /** Waits for the tasks that have started, and withdraws the others. */
    public static void stopServing() throws InterruptedException {
        ExecutorService stopping;
        synchronized (ShellTaskPool.class) {
            stopping = workers;
            workers = null;
            queue.keySet().forEach(canceled::add);
        }
        stopping.shutdown();
        stopping.awaitTermination(1, TimeUnit.MINUTES);
    }

    private static void runTask(int id) {
        Task task;
        boolean withdrawn;
        synchronized (ShellTaskPool.class) {
            task = queue.remove(id);
            withdrawn = canceled.remove(id);
        }
        nativeRun(task.address, task.name, task.autoDelete, withdrawn);
    }
}

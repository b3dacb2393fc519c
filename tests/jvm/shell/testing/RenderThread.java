package testing;

import com.tolvar.shell.ShellHelper;
import com.tolvar.shell.ShellRenderer;
import java.util.concurrent.Callable;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.TimeUnit;

/**
 * The GL view's thread: it makes the surface, starts the game on it, and then draws frames at the interval
 * that the game asked for. Input reaches it as events, which run before the next frame, as the view queues
 * them.
 */
public final class RenderThread extends Thread {
    private static final long SECONDS = 60;

    private final int width;
    private final int height;
    private final ConcurrentLinkedQueue<Runnable> events = new ConcurrentLinkedQueue<>();
    private final CompletableFuture<Void> ended = new CompletableFuture<>();
    private volatile boolean running = true;
    private volatile long frames;

    public RenderThread(int width, int height) {
        super("GLThread");
        this.width = width;
        this.height = height;
    }

    @Override
    public void run() {
        try {
            if (!Stage.openSurface(width, height))
                throw new IllegalStateException("no GL surface");
            ShellRenderer.nativeInit(width, height);
            ShellRenderer.nativeResize(width, height);
            while (running) {
                for (Runnable event; (event = events.poll()) != null;)
                    event.run();
                ShellRenderer.nativeRender();
                frames++;
                Thread.sleep(Math.max(1, Math.round(1000 * ShellHelper.frameInterval)));
            }
            ended.complete(null);
        } catch (Throwable failure) {
            ended.completeExceptionally(failure);
        } finally {
            Stage.closeSurface();
        }
    }

    public void queueEvent(Runnable event) {
        events.add(event);
    }

    /** Runs a job on this thread, after the frame that is being drawn, and waits for its result. */
    public <T> T call(Callable<T> job) throws Exception {
        CompletableFuture<T> result = new CompletableFuture<>();
        queueEvent(() -> {
            try {
                result.complete(job.call());
            } catch (Exception failure) {
                result.completeExceptionally(failure);
            }
        });
        // Should this thread fail, so does the wait.
        return CompletableFuture.anyOf(result, ended).thenCompose(any -> result)
            .get(SECONDS, TimeUnit.SECONDS);
    }

    /** Waits until the condition holds, a frame at a time. */
    public void waitUntil(String what, Callable<Boolean> condition) throws Exception {
        long deadline = System.nanoTime() + TimeUnit.SECONDS.toNanos(SECONDS);
        while (!call(condition)) {
            if (System.nanoTime() > deadline)
                throw new AssertionError("after " + frames + " frames, still not " + what);
        }
    }

    /** Stops after the frame, and passes on what went wrong on this thread. */
    public void finish() throws Exception {
        running = false;
        ended.get(SECONDS, TimeUnit.SECONDS);
        join();
    }
}

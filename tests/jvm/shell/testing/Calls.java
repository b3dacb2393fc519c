package testing;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** What the library has asked of the doubles, each call as "Class.method[first, second]". */
public final class Calls {
    private static List<String> calls = new ArrayList<>();

    /** Notes a call of the calling method. */
    public static synchronized void note(Object... arguments) {
        StackTraceElement caller = new Throwable().getStackTrace()[1];
        String owner = caller.getClassName().replaceAll(".*\\.", "");
        calls.add(owner + "." + caller.getMethodName() + Arrays.toString(arguments));
    }

    public static synchronized List<String> take() {
        List<String> taken = calls;
        calls = new ArrayList<>();
        return taken;
    }
}

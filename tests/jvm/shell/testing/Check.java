package testing;

import java.util.List;
import java.util.Objects;

public final class Check {
    public static void equal(Object expected, Object actual) {
        if (!Objects.equals(expected, actual))
            throw new AssertionError("expected " + expected + "\n but got " + actual);
    }

    /** The doubles have had exactly these calls since the last check. */
    public static void calls(String... expected) {
        equal(List.of(expected), Calls.take());
    }
}

package testing;

import java.lang.reflect.Method;
import java.util.Arrays;
import java.util.Comparator;

/** usage: Runner LIBRARY CLASS. Runs the class's public static methods whose names start with "test". */
public final class Runner {
    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        Method[] methods = Class.forName(arguments[1]).getMethods();
        Arrays.sort(methods, Comparator.comparing(Method::getName));
        int count = 0;
        for (Method method : methods) {
            if (!method.getName().startsWith("test"))
                continue;
            System.out.println(method.getName());
            Calls.take();
            method.invoke(null);
            count++;
        }
        Check.equal(true, count > 0);
    }
}

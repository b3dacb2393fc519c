import com.tolvar.ina.gp.InaSdkMgr;
import com.tolvar.jxsdk.JxSdkMgr;
import com.tolvar.sdk.Sina.SDKSina;
import com.tolvar.sdk.Wdj.SDKWdj;
import com.tolvar.sdk.mobage.SDKmobage;
import com.tolvar.sdk.nibiru.NibiruSdk;
import com.tolvar.sdk.sanxing.SDKSanxing;
import com.tolvar.sdk.uc.UCSDK;
import com.tolvar.sdk.v91.ND91Sdk;
import com.tolvar.sdk.weibo.SDKWeibo;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.TreeSet;
import testing.Calls;
import testing.Channels;
import testing.Check;

/** The library against doubles made from the table in docs/channels.md. The natives are in probe/ChannelProbe.cpp. */
public final class ChannelTest {
    private static native void callEveryAdapter();
    private static native void receive(boolean receiving);
    private static native boolean logIn(short channelCode);
    private static native String sinaPayParameters();
    private static native String mobageVerification();
    private static native void share(String text, int service);

    /** What the game hears of each native method, given "a", "b"... and 1, 2... by position. */
    private static final String ANSWERS = """
        reqDLLogin login|1|a||1.1
        reqUCLogin login|2|a||1.0
        req91Login login|3|a|b|
        req360Login login|4|a||2.0
        req51Login login|7|a|b|
        reqxiaomiLogin login|9|a|b|
        reqPPSLogin login|10|a|b|
        reqmobageLogin login|11|a|b|
        reqE7wanLogin login|12|a|b|
        reqPptvLogin login|13|a|b|
        reqOPPOLogin login|14|a|b|
        req3gLogin login|15|a|b|
        reqPdLogin login|16|"a"|{"userkey":"a", "usersign":"b"}|
        reqWdjLogin login|17|a|{"token":"62"}|
        reqLenovoLogin login|18||{"lpsust":"a="}|
        reqKuDongLogin login|19|a|{"Token":"b="}|
        reqSinaLogin login|20|a|b|
        reqSanxingLogin login|21|a|{"tokenId":"b"}|
        reqChangWanLogin login|22|a|{"cpusername":"d","openid":"a","token":"b"}|
        req4399Sdk login|23|a|b|
        reqSohuSdkLogin login|24|b|{"sessionId":"a"}|
        reqWegameLogin login|25|a|b|
        reqPPWLogin login|26|a|b|
        reqDKLodin login|27|a|b|
        reqDovevivLogin login|28|a|b|
        req37Login login|31|a|b|
        reqjinliLogin login|32|a|b|2.1.7.k
        reqYouLongLogin login|34|a|b|
        reqByknLogin login|35|a|b|
        reqMMYLogin login|36|a|b|2.1.5
        reqShiYaoLogin login|37|a|b|2.6.7
        reqYOUYOULogin login|38|a|{"uname":"b"}|2.1.0
        reqTianTianLogin login|39|a|b|
        reqlvyouLogin login|41|a|b|1.4.2
        reqQVLogin login|100|a||
        backToLogin logout
        onLogoutUC logout
        onLogOut91 logout
        logoutChangWan logout
        reqRVKQLogout logout
        changeUserLVYOU change user
        changeUserDuoku change user
        changeUserOPPO change user
        reqEGameExit exit EGame
        reqLVYOUExit exit LVYOU
        reqUCExit exit UC
        req360Exit exit 360
        reqmobageLoginConfirm confirm|a|b|c|c
        reqmobagePayConfirm Mobage paid|a
        PaySure YDMM paid|a
        onPurchaseResponse Amazon paid|a|b
        reqWeiboSuccessed shared
        stickEvent angle|1|2
        reqTWRegister TW register|1|b
        reqTWLogin TW login|1|b
        reqTWModifyPass TW password|1|b
        reqTWRecharge TW paid|1|b
        loginSuccessCallBackVN VN login|a|b|c
        rechargeSuccessCallBackVN VN paid|1|b|3|4|e|-1|g|h
        rechargeCallBack store paid|a|b
        loginCallback Ina login|a|b|0|c
        """;

    private static final List<String> heard = new ArrayList<>();

    public static void report(String event) {
        heard.add(event);
    }

    private static void checkHeard(String... expected) {
        Check.equal(List.of(expected), heard);
        heard.clear();
    }

    private static List<Method> methods(boolean natives) {
        return Arrays.stream(Channels.ALL)
            .flatMap(channel -> Arrays.stream(channel.getDeclaredMethods()))
            .filter(method -> Modifier.isNative(method.getModifiers()) == natives)
            .toList();
    }

    private static void invoke(Method method) throws Exception {
        Class<?>[] types = method.getParameterTypes();
        Object[] arguments = new Object[types.length];
        for (int i = 0; i < types.length; i++)
            arguments[i] = types[i] == String.class ? Character.toString('a' + i) : i + 1;
        method.invoke(null, arguments);
    }

    public static void testALoginGoesOutAndComesBack() {
        receive(true);
        Check.equal(true, logIn((short) 499));
        Check.calls("ND91Sdk.login91SDK[true]");
        ND91Sdk.req91Login("玩家😀", null);
        checkHeard("login|3|玩家😀||");
        // Empty texts reach the receiver all the same, with the 0 that this login always passes.
        InaSdkMgr.loginCallback("", "", "");
        checkHeard("Ina login|||0|");

        Check.equal(false, logIn((short) 0));
        Check.calls();
    }

    public static void testEveryAdapterFindsItsMethod() {
        callEveryAdapter();
        List<String> calls = Calls.take();
        List<String> expected = methods(false).stream()
            .map(method -> method.getDeclaringClass().getSimpleName() + "." + method.getName()).sorted().toList();
        Check.equal(expected, calls.stream().map(call -> call.replaceAll("\\[.*", "")).sorted().toList());
        // Every text was empty: each reaches Java as an empty string, never as null.
        Check.equal(List.of("PaySdk.doAliPay[, ]", "PaySdk.doMO9Pay[]", "PaySdk.doUmPay[, ]"),
            calls.stream().filter(call -> call.startsWith("PaySdk.")).sorted().toList());
        Check.equal(List.of(), calls.stream().filter(call -> call.contains("null")).toList());
        // The double's order text is null, which the game reads as an empty text.
        checkHeard("Doveviv order|");
    }

    public static void testEveryAnswerReachesItsReceiver() throws Exception {
        receive(true);
        TreeSet<String> answers = new TreeSet<>();
        for (Method method : methods(true)) {
            invoke(method);
            heard.forEach(event -> answers.add(method.getName() + " " + event));
            heard.clear();
        }
        Check.equal(new TreeSet<>(ANSWERS.lines().toList()), answers);
        Check.equal("afdec", sinaPayParameters());
    }

    public static void testAnswersAreDroppedOnceTheReceiverIsGone() throws Exception {
        receive(true);
        receive(false);
        for (Method method : methods(true))
            invoke(method);
        checkHeard();
    }

    public static void testALoginsTextsReplaceTheLastOnesAndStayWithoutAReceiver() {
        receive(true);
        SDKSina.reqSinaLogin("t1", "t2", "t3", "t4", "t5", "t6");
        SDKSina.reqSinaLogin("u1", "u2", "u3", "u4", "u5", "u6");
        SDKmobage.reqmobageLoginConfirm("token", "secret", "kept");
        checkHeard("login|20|t1|t2|", "login|20|u1|u2|", "confirm|token|secret|kept|kept");
        Check.equal("u1u6u4u5u3", sinaPayParameters());

        receive(false);
        SDKSina.reqSinaLogin("v1", "v2", "v3", "v4", "v5", "v6");
        SDKmobage.reqmobageLoginConfirm("token", "secret", "dropped");
        checkHeard();
        Check.equal("u1u6u4u5u3", sinaPayParameters());
        Check.equal("kept", mobageVerification());
    }

    public static void testTokensArriveWholeAndEscaped() {
        receive(true);
        SDKWdj.reqWdjLogin("id", "é".repeat(100));
        SDKSanxing.reqSanxingLogin("id", "\"\\");
        checkHeard("login|17|id|{\"token\":\"" + "C3A9".repeat(100) + "\"}|", "login|21|id|{\"tokenId\":\"\\\"\\\\\"}|");
    }

    public static void testNumericResults() {
        receive(true);
        for (int result = 0; result <= 3; result++)
            ND91Sdk.update91Result(result);
        JxSdkMgr.rechargeSuccessCallBackVN(1, "card", 2, 3, "", "1700", "", "");
        checkHeard("updated", "exit 91", "VN paid|1|card|2|3||1700||");
        Check.equal(0, UCSDK.getLoginResult());
        Check.equal(-100, ND91Sdk.get91LoginResult());
    }

    public static void testTheGamePad() {
        receive(true);
        for (int key : new int[] {19, 20, 21, 22, 23, 96, 97, 98, 99, 1000, 1001, 1002, 1003})
            NibiruSdk.keyPressed(key);
        checkHeard("up", "down", "left", "right", "skill|0", "ok", "skill|1", "skill|2", "skill|3", "skill|4", "skill|5",
            "soul");

        // The double says that another direction key is still held.
        NibiruSdk.keyReleased(19);
        NibiruSdk.keyReleased(96);
        Check.calls("NibiruSdk.isMoveKeyAllReleased[]");
        NibiruSdk.stickEvent(0, 0.5f);
        NibiruSdk.stickEvent(0, 0);
        checkHeard("angle|0|0.5", "stop");
    }

    public static void testAShareIsPostedOnceAuthorised() {
        share("I won", 2);
        Check.calls("SDKWeibo.Authorize[key, secret, address, 2]");
        SDKWeibo.reqSendWeiboAuthorize();
        Check.calls("SDKWeibo.SendWeibo[I won, 2]");
    }
}

package com.tolvar.shell;

import java.math.BigInteger;
import java.nio.charset.StandardCharsets;
import java.security.GeneralSecurityException;
import java.security.KeyFactory;
import java.security.spec.RSAPublicKeySpec;
import java.util.HexFormat;
import javax.crypto.Cipher;
import testing.Calls;

public final class QVHelper {
    public static String getLocalMacAddress() {
        Calls.note();
        return "0a:1b";
    }

    public static long getSystemAvaialbeMemorySize() {
        Calls.note();
        return 6L << 30;
    }

    public static long getProcessMemoryUsed() {
        Calls.note();
        return 5L << 30;
    }

    public static void setScreenBrightness(int level) {
        Calls.note(level);
    }

    public static int getScreenBrightness() {
        Calls.note();
        return 200;
    }

    public static void openURL(String url) {
        Calls.note(url);
    }

    /** One PKCS #1 v1.5 block in hexadecimal, as the shell gives it; empty when the key cannot hold it. */
    public static String RSAEnCrypto(String text, String modulus, String exponent) {
        Calls.note(text, modulus, exponent);
        try {
            RSAPublicKeySpec key = new RSAPublicKeySpec(new BigInteger(modulus), new BigInteger(exponent));
            Cipher cipher = Cipher.getInstance("RSA/ECB/PKCS1Padding");
            cipher.init(Cipher.ENCRYPT_MODE, KeyFactory.getInstance("RSA").generatePublic(key));
            return HexFormat.of().formatHex(cipher.doFinal(text.getBytes(StandardCharsets.UTF_8)));
        } catch (GeneralSecurityException | NumberFormatException failure) {
            return "";
        }
    }

    public static int getNetworkConnectedType() {
        Calls.note();
        return 1;
    }

    public static void openWIFI() {
        Calls.note();
    }

    public static boolean checkClass(String name) {
        return QVHelper.class.getResource("/" + name.replace('.', '/') + ".class") != null;
    }
}

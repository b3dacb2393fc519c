package com.tolvar.shell;

import java.math.BigInteger;
import java.nio.charset.StandardCharsets;
import java.security.SecureRandom;
import java.util.HexFormat;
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
        final BigInteger n;
        final BigInteger e;
        try {
            n = new BigInteger(modulus);
            e = new BigInteger(exponent);
        } catch (NumberFormatException failure) {
            return "";
        }
        byte[] message = text.getBytes(StandardCharsets.UTF_8);
        int size = (n.bitLength() + 7) / 8;
        // 0x00 0x02, at least eight random non-zero bytes, 0x00, then the message.
        if (n.signum() <= 0 || e.signum() <= 0 || message.length > size - 11)
            return "";
        byte[] block = new byte[size];
        block[1] = 2;
        SecureRandom random = new SecureRandom();
        for (int at = 2; at < size - message.length - 1; ++at) {
            byte filler;
            do {
                filler = (byte) random.nextInt(256);
            } while (filler == 0);
            block[at] = filler;
        }
        System.arraycopy(message, 0, block, size - message.length, message.length);
        byte[] sealed = new BigInteger(1, block).modPow(e, n).toByteArray();
        byte[] out = new byte[size];
        int length = Math.min(sealed.length, size);
        System.arraycopy(sealed, sealed.length - length, out, size - length, length);
        return HexFormat.of().formatHex(out);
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

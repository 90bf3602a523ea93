package com.velmar.jni;

/** A small stand-in for the app's Java part. It lacks most methods on purpose. */
public class PlatformHelper {
    static {
        System.load(System.getProperty("library"));
    }

    static native void nativeCallbackPlatformCommand(int type, String text);
    static native void nativeUploadAvatar(String path);
    static native void nativeReceiveLoginFB(String token);
    static native void nativeReceiveFBIDs(String ids);
    static native void nativeReceiveLoginGoogle(String token, String id);
    static native void nativeReturnFBFriend(String list);
    static native void nativeReturnGPFriend(String list);
    static native void nativeVerifyToken(String a, String b, String c, String d);
    static native void nativeResultRequestFB(int count);
    static native void nativeResultShareGP();
    static native void nativeUpdateKEN();
    static native void nativeReceiveLoginAppota(String token);
    static native void nativeLocationInVN(int flag);

    private static String heard = "";

    static String serialNO() {
        return "horse \uD83D\uDC0E";
    }

    static String clientInfo() {
        throw new IllegalStateException();
    }

    static void jniBuySMS(String ids, String first, String second, String third) {
        heard += String.join("|", ids, first, second, third);
    }

    static void jniWakelock(boolean on) {
        heard += on;
    }

    /** Tells what it has heard, and how many characters Java sees in the text. */
    static String callPlatformCommandGetStr(int type, String text) {
        return heard + " " + type + " " + text.codePointCount(0, text.length()) + " " + text;
    }

    /** Answers through every entry point, each from a thread of its own. */
    static void jniLoginFB() throws InterruptedException {
        Runnable[] answers = {
            () -> nativeVerifyToken("a", "\uD83D\uDC0E", null, "d"),
            () -> nativeUpdateKEN(),
            () -> nativeResultShareGP(),
            () -> nativeReceiveLoginFB("token"),
            () -> nativeReceiveLoginGoogle("token", "id"),
            () -> nativeReceiveLoginAppota("token"),
            () -> nativeReceiveFBIDs("1,2"),
            () -> nativeResultRequestFB(1),
            () -> nativeUploadAvatar("/no/such/picture"),
            () -> nativeReturnFBFriend(""),
            () -> nativeReturnGPFriend(""),
            () -> nativeCallbackPlatformCommand(1, "page"),
            () -> nativeLocationInVN(2),
        };
        for (Runnable answer : answers) {
            Thread thread = new Thread(answer);
            thread.start();
            thread.join();
        }
    }
}

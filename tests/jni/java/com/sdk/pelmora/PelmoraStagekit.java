package com.sdk.pelmora;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * Stands in for the ad service: records every call as name, JNI signature and arguments,
 * and answers the string methods from a table the test fills.
 */
public final class PelmoraStagekit {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> replies = new HashMap<>();
    private static final Set<String> throwing = new HashSet<>();

    private PelmoraStagekit() {}

    public static synchronized void reset() {
        calls.clear();
        replies.clear();
        throwing.clear();
    }

    /** A null reply makes the method answer null. */
    public static synchronized void setReply(String method, String reply) {
        replies.put(method, reply);
    }

    public static synchronized void setThrows(String method) {
        throwing.add(method);
    }

    public static synchronized String[] takeCalls() {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
    }

    private static synchronized void record(String method, String signature, int... args) {
        calls.add(method + signature + Arrays.toString(args));
        if (throwing.contains(method)) {
            throw new IllegalStateException(method + " was told to throw");
        }
    }

    private static synchronized String answer(String method) {
        record(method, "()Ljava/lang/String;");
        return replies.get(method);
    }

    public static String isIconLoaded() {
        return answer("isIconLoaded");
    }

    public static void ShowAlertAD() {
        record("ShowAlertAD", "()V");
    }

    public static String isAlertLoaded() {
        return answer("isAlertLoaded");
    }

    public static void moreApps() {
        record("moreApps", "()V");
    }

    public static void RewardVideoAD() {
        record("RewardVideoAD", "()V");
    }

    public static void bannerAdTop() {
        record("bannerAdTop", "()V");
    }

    public static String bannerHeight() {
        return answer("bannerHeight");
    }

    public static void bannerAdBottom() {
        record("bannerAdBottom", "()V");
    }

    public static void hideBanner() {
        record("hideBanner", "()V");
    }

    public static void interstitialAd() {
        record("interstitialAd", "()V");
    }

    public static void showRectangleBanner(int position) {
        record("showRectangleBanner", "(I)V", position);
    }

    /** A look-alike with another signature, which the bridge must not pick. */
    public static void showRectangleBanner(long position) {
        record("showRectangleBanner", "(J)V", (int) position);
    }

    public static void rectangleBannerHide() {
        record("rectangleBannerHide", "()V");
    }

    public static void showIconAd(int left, int top, int width, int height) {
        record("showIconAd", "(IIII)V", left, top, width, height);
    }
}

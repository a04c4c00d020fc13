package jnitest;

import com.sdk.pelmora.PelmoraRewardedAdmob;

/** What the tests do on the managed side besides talking to the ad service double. */
public final class ManagedSide {
    public static final int REWARD_AD_LOADED = 0;
    public static final int REWARD_AD_FAILED_TO_LOAD = 1;
    public static final int USER_EARNED_REWARD = 2;

    private ManagedSide() {}

    /** The natives live in the test program itself, registered as a built-in library. */
    public static void loadNatives(String libraryName) {
        System.loadLibrary(libraryName);
    }

    /**
     * Reports a reward event the way the ad service does: from a thread of its own. What
     * goes wrong there (a native that is not found) is thrown here, to the test.
     */
    public static void fireOnWorkerThread(int event) throws Throwable {
        PelmoraRewardedAdmob admob = new PelmoraRewardedAdmob();
        Throwable[] failure = new Throwable[1];
        Thread worker = new Thread(() -> {
            switch (event) {
                case REWARD_AD_LOADED -> admob.PelmoraOnRewardADLoaded();
                case REWARD_AD_FAILED_TO_LOAD -> admob.PelmoraOnRewardAdFailedToLoad();
                case USER_EARNED_REWARD -> admob.PelmoraOnUserEarnedReward();
                default -> throw new IllegalArgumentException("no reward event " + event);
            }
        }, "ad-service");
        worker.setUncaughtExceptionHandler((thread, error) -> failure[0] = error);
        worker.start();
        worker.join();
        if (failure[0] != null) {
            throw failure[0];
        }
    }

    public static int liveThreadCount() {
        return Thread.getAllStackTraces().size();
    }
}

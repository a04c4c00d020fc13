package com.sdk.pelmora;

/** The ad service's rewarded-video side, which reports its events to the game. */
public final class PelmoraRewardedAdmob {
    public native void PelmoraOnRewardADLoaded();

    public native void PelmoraOnRewardAdFailedToLoad();

    public native void PelmoraOnUserEarnedReward();
}

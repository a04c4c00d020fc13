/*
 * Holds the single listener slot that the reward callbacks read; storing null is the same as
 * removing.
 */
#include "ads/pelmora.h"

std::atomic<PelmoraRewardListener*> pelmoraRewardListener{nullptr};

void Pelmora::setPelmoraRewardListener(PelmoraRewardListener* listener) {
    pelmoraRewardListener.store(listener);
}

void Pelmora::removePelmoraRewardListener() {
    pelmoraRewardListener.store(nullptr);
}

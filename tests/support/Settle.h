#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"
#include "support/Eventually.h"

/// Waits until no worker has anything left to do.
inline void Settle() {
    ASSERT_TRUE(Eventually([] { return !Engine::Runtime::IsBusy(); }));
}

/// Lets game time pass with the workers keeping up, so that the outcome does not depend on the machine's speed.
inline void RunSettled(double seconds) {
    constexpr double FRAME_SECONDS = 1.0 / 60;
    for (long frame = std::lround(seconds / FRAME_SECONDS); frame > 0; --frame) {
        Settle();
        Engine::Runtime::Step(FRAME_SECONDS);
    }
    Settle();
}

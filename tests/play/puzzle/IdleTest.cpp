#include <cstdlib>
#include <new>

#include "drive/Frames.h"
#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/render/Graphics.h"
#include "play/support/Scenario.h"

namespace {

thread_local size_t s_allocations = 0;

}  // namespace

// The address sanitizer has these of its own, and knows more of a block that came through them.
#ifndef __SANITIZE_ADDRESS__
void* operator new(size_t size) {
    ++s_allocations;
    if (void* block = std::malloc(std::max<size_t>(size, 1))) return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, size_t /*size*/) noexcept {
    std::free(block);
}
#endif

namespace {

using IdleTest = Scenario;

TEST_F(IdleTest, AFrameInWhichNothingHappensAllocatesNothing) {
    if (s_allocations == 0) GTEST_SKIP() << "allocations are not counted in this build";
    constexpr int FRAMES = 120;
    // The first level with a pedestrian. The ad that comes before it is left out.
    SetPreferences({{"puzzleIdx", 10}});
    SetSettings({{"ad_plugin", "none"}});
    LaunchHere();
    Script({"ready", "wait 5"});
    const Engine::Window window({.size = Engine::Screen::Size(), .isOffscreen = true});
    const auto countAllocations = [] {
        const size_t before = s_allocations;
        for (int frame = 0; frame < FRAMES; ++frame) {
            Drive::RunFrame();
            Engine::Graphics::Draw();
        }
        return s_allocations - before;
    };

    EXPECT_GT(countAllocations(), 0) << "the first frames make what the later ones use";
    EXPECT_EQ(countAllocations(), 0);
}

}  // namespace

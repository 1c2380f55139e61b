#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

/// A running engine with an empty scene, a data folder of its own and no window.
class EngineTest : public testing::Test {
protected:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    static void RunFrames(int count);
    static void RunSeconds(double seconds);
    /// Makes an object from a template in its baked JSON form. Its assets come from the shipped archive "common".
    static Engine::Ref<Engine::SceneObject> Make(std::string_view json, Engine::Ref<Engine::SceneObject> parent = {});

    LogCapture log;
    TempFolder dataFolder;
};

/*
 * Starts a fresh engine for each test, steps it by frames of fixed length and builds objects from
 * JSON.
 */
#include "support/EngineTest.h"

#include <cmath>

#include "engine/assets/Archive.h"
#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "engine/storage/DataFolder.h"

using namespace Engine;

EngineTest::EngineTest() {
    // A fixed seed makes random choices repeat from run to run; seed and data folder are set
    // before the runtime starts.
    Random::Seed(1);
    DataFolder::Open(dataFolder.Path());
    Runtime::Start();
}

EngineTest::~EngineTest() {
    Runtime::Shutdown();
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Runtime::Step(FRAME_SECONDS);
    }
}

void EngineTest::RunSeconds(double seconds) {
    // Rounds to the nearest frame, because a quotient just below a whole number would otherwise
    // lose one.
    RunFrames(static_cast<int>(std::lround(seconds / FRAME_SECONDS)));
}

Ref<SceneObject> EngineTest::Make(std::string_view json, Ref<SceneObject> parent) {
    return Template({"test", std::string(json), Archive::OpenShipped("common")}).Instantiate(parent);
}

/*
 * Builds particle systems from JSON settings, runs the engine for a set time and then checks
 * particle counts, play state and quads. Simulated time decides the results, so the order of
 * creating, changing and running frames matters in each test. A system with nothing left to play
 * must also be gone from the roster.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/Roster.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // The settings are the inside of a JSON object, without its braces, which the text around them
    // adds.
    static Ref<ParticleSystem> MakeSystem(const std::string& settings, Ref<SceneObject> parent = {}) {
        return Make(R"({"name": "Puff", "components": [{"type": "ParticleSystem", "settings": {)" + settings + "}}]}",
                    parent)
            ->Get<ParticleSystem>();
    }

    static Quad OldestQuad(Ref<ParticleSystem> system) {
        std::vector<Quad> quads;
        system->AppendQuads(quads);
        return quads.at(0);
    }
};

}  // namespace

TEST_F(ParticleSystemTest, EmitsWhatItsSettingsAsk) {
    const struct {
        std::string settings;
        int afterOneSecond;
    } cases[] = {
        {R"("rate": 10, "duration": 0.55)", 6},
        {R"("rate": 10, "loop": true, "delay": 0.75)", 3},
        {R"("rate": 9.5, "loop": true, "maxParticles": 4)", 4},
        {R"("rate": 10, "loop": true, "playOnCreate": false)", 0},
        {R"("bursts": [{"count": 5}, {"time": 0.5, "count": 2}, {"time": 1.5, "count": 9}], "duration": 2)", 7},
        {R"("bursts": {"count": 5}, "duration": 0.3, "loop": true)", 20},
        {R"("bursts": {"count": 1}, "duration": 1.4, "loop": true, "prewarm": true)", 3},
    };
    for (const auto& [settings, count] : cases) {
        // A lifetime of 4 outlasts the second, so nothing emitted during it has died yet. Ten a
        // second for 0.55 s makes 6, at 0, 0.1 and so on to 0.5. The prewarmed system also has
        // bursts from before its creation: those aged 1, 2.4 and 3.8 are alive, while one aged 5.2
        // would not be.
        const Ref<ParticleSystem> system = MakeSystem(R"("lifetime": 4, )" + settings);
        RunSeconds(1);
        EXPECT_EQ(system->ParticleCount(), count) << settings;
    }
}

TEST_F(ParticleSystemTest, PlaysWithItsChildrenUntilTheLastParticleAndThenCostsNothing) {
    const Ref<ParticleSystem> parent = MakeSystem(R"("playOnCreate": false, "duration": 0.1)");
    const Ref<ParticleSystem> child =
        MakeSystem(R"("playOnCreate": false, "duration": 0.1, "bursts": {"count": 3})", parent->Object());
    // The child does not play on its own, so its three particles can only come from the parent's
    // Play.
    parent->Play();
    RunSeconds(0.9);
    EXPECT_TRUE(parent->IsPlaying());
    EXPECT_EQ(child->ParticleCount(), 3U);
    RunSeconds(0.2);
    EXPECT_FALSE(parent->IsPlaying());
    EXPECT_TRUE(Roster<ParticleSystem>().empty());
}

TEST_F(ParticleSystemTest, StoppedItNoLongerPlaysButItsParticlesLiveOn) {
    const Ref<ParticleSystem> system = MakeSystem(R"("loop": true, "rate": 20)");
    RunSeconds(0.5);
    system->Stop();
    const size_t count = system->ParticleCount();
    RunSeconds(0.3);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), count);

    system->Object().Destroy();
    RunFrames(1);
    EXPECT_TRUE(Roster<ParticleSystem>().empty());
}

TEST_F(ParticleSystemTest, OnlyLocalParticlesFollowTheObjectAndAllFallDownTheWorld) {
    for (const std::string space : {"local", "world"}) {
        const auto system = MakeSystem(R"("bursts": {"count": 1}, "gravity": 8, "space": ")" + space + '"');
        system->Object().SetLocalScale(2);
        system->Object().SetEulerAngles({0, 0, 90});
        // The particle has to be born before the object moves, or it would start at x = 5 in both
        // spaces.
        RunFrames(1);
        system->Object().SetPosition({5, 0, 0});
        RunSeconds(0.5);
        const Quad quad = OldestQuad(system);
        EXPECT_NEAR(quad.center.x, space == "local" ? 5 : 0, 0.001) << space;
        // Half of 8 times 0.5 squared is 1, and the object's scale of 2 doubles it. Since the
        // object is turned by 90 degrees, a fall along its own axes would go sideways instead.
        EXPECT_NEAR(quad.center.y, -2, 0.1) << space;
        EXPECT_NEAR(quad.right.x, 1, 0.001) << space;
    }
}

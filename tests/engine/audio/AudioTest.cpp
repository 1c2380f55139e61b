#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Limiter.h"
#include "support/EngineTest.h"
#include "support/EnvironmentChanges.h"
#include "support/Eventually.h"

namespace {

using namespace Engine;

class Audio : public EngineTest {
protected:
    static Ref<AudioSource> MakeSource() { return SceneObject::Create("Speaker")->Add<AudioSource>(); }

    static std::shared_ptr<AudioClip> Steady(float seconds, float level = 0.5F) {
        return std::make_shared<AudioClip>("steady",
                                           std::vector(static_cast<size_t>(seconds * AudioClip::SAMPLE_RATE), level));
    }

    /// Opens a device that writes what it plays into a file.
    void Record() {
        environment.Set("SDL_AUDIODRIVER", "disk");
        environment.Set("SDL_DISKAUDIOFILE", dataFolder.Path() / "heard");
        Mixer::Open();
        ASSERT_TRUE(Eventually(Mixer::IsOpen));
    }

    std::vector<float> Heard() const {
        const std::string bytes = dataFolder.Read("heard");
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
        return samples;
    }

    bool ComesToLevel(float level) const {
        return Eventually([&] {
            const std::vector<float> heard = Heard();
            return !heard.empty() && std::abs(heard.back() - level) < 0.001F;
        });
    }

    EnvironmentChanges environment;
};

TEST_F(Audio, WithoutADeviceASourceStillPlaysForTheLengthOfItsClip) {
    environment.Set("SDL_AUDIODRIVER", "none-such");
    Mixer::Open();
    ASSERT_TRUE(Eventually([&] { return log.Count("without sound") == 1; }));

    const auto source = MakeSource();
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    source->PlayOneShot(Steady(1));
    RunSeconds(0.5);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    RunSeconds(2);
    source->UnPause();
    RunSeconds(0.4);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Audio, ALoopFromATemplateRunsUntilItsObjectIsSwitchedOff) {
    const auto object = Make(R"({"name": "Car", "source": "test", "components":
                                 [{"type": "AudioSource", "settings": {"sound": "engine", "loop": true}}]})");
    const auto source = object->Get<AudioSource>();
    source->Play();
    RunSeconds(10);
    EXPECT_TRUE(source->IsPlaying());
    object->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, PlayReplacesItsClipWhileOneShotsAddUp) {
    Record();
    const auto source = MakeSource();
    source->SetLoop(true);
    source->SetClip(Steady(0.05F, 0.1F));
    source->Play();
    source->PlayOneShot(Steady(30, 0.2F));
    source->SetClip(Steady(0.05F, 0.4F));
    source->Play();
    EXPECT_TRUE(ComesToLevel(0.6F));
    source->SetVolume(0.5F);
    EXPECT_TRUE(ComesToLevel(0.3F));
    source->Pause();
    EXPECT_TRUE(ComesToLevel(0));
    source->UnPause();
    EXPECT_TRUE(ComesToLevel(0.3F));
}

TEST_F(Audio, MutingSilencesALoopAndKeepsItsVolumeForAfterwards) {
    Record();
    const auto source = MakeSource();
    source->SetLoop(true);
    source->SetClip(Steady(0.05F, 0.4F));
    source->SetVolume(0.5F);
    source->Play();
    EXPECT_TRUE(ComesToLevel(0.2F));
    Mixer::SetMuted(true);
    EXPECT_TRUE(ComesToLevel(0));
    Mixer::SetMuted(false);
    EXPECT_TRUE(ComesToLevel(0.2F));
}

TEST_F(Audio, TenAtOnceNeitherClipNorClickWhenTheyAndTheirClipsAreDestroyed) {
    Record();
    std::vector<Ref<AudioSource>> sources;
    for (int car = 0; car < 10; ++car) {
        const auto source = sources.emplace_back(MakeSource());
        source->SetLoop(true);
        source->SetClip(Steady(0.05F));
        source->Play();
    }
    EXPECT_TRUE(ComesToLevel(Limiter::CEILING));
    for (const auto& source : sources) {
        source->Object().Destroy();
    }
    RunFrames(1);
    EXPECT_TRUE(ComesToLevel(0));

    const std::vector<float> heard = Heard();
    EXPECT_LT(std::ranges::max(heard), Limiter::CEILING + 0.001F);
    const auto jumps = [](float before, float after) { return std::abs(after - before) > 0.02F; };
    EXPECT_EQ(std::ranges::adjacent_find(heard, jumps), heard.end());
}

}  // namespace

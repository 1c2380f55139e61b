/*
 * Plays effects, car engines, city ambience and fades through the audio manager and checks what
 * can be heard after a given time. Sounds started without an object come from the main source,
 * while those given an object get a source of their own; IsPlaying is asked in the same two ways.
 * The fixture fills in the upcalls, then starts the managers.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "shell/assets/AssetUtils.h"
#include "shell/audio/AudioPlayer.h"
#include "support/ShellTest.h"

using namespace Engine;

namespace {

class AudioTest : public ShellTest {
protected:
    AudioTest() {
        Upcalls::Get().citySounds = {"house_tap"};
        // Keeps the two actions instead of showing an ad, so that a test plays the ad's opening
        // and closing by calling them.
        Upcalls::Get().watchInterstitials = [this](Owner, Upcalls::Action onShown, Upcalls::Action onClosed) {
            showAd = std::move(onShown);
            closeAd = std::move(onClosed);
        };
        StartManagers();
    }

    static AudioManager& Audio() { return *Managers::Audio(); }

    Ref<SceneObject> car = SceneObject::Create("Car");
    Upcalls::Action showAd;
    Upcalls::Action closeAd;
};

TEST_F(AudioTest, EveryEffectIsShippedAndAnUnknownOneIsLogged) {
    EXPECT_EQ(log.Count("Failed to load audio clip"), 0);
    Audio().PlayOneShot("kazoo");
    EXPECT_FALSE(Audio().IsPlaying());
    EXPECT_EQ(log.Count("Audio kazoo not cached"), 1);
}

TEST_F(AudioTest, SoundOffStopsTheCarsAndSilencesLaterRequests) {
    Audio().PlayAudio(AudioEffects::Engine, true, car);
    Audio().PlayOneShot(AudioEffects::Win);
    EXPECT_TRUE(Audio().IsPlaying(car));
    Managers::UserData()->SetIsSoundOn(false);
    EXPECT_FALSE(Audio().IsPlaying(car));
    EXPECT_TRUE(Audio().IsPlaying()) << "the main source plays to its end";

    // Gives the win sound time to end, so that the last check sees only what was requested after
    // the switch.
    RunSeconds(10);
    const auto other = SceneObject::Create("Other");
    Audio().PlayAudio(AudioEffects::Engine, true, other);
    Audio().PlayOneShot(AudioEffects::Win);
    // With sound off, the object does not even get an audio source.
    EXPECT_EQ(other->ComponentCount(), 0);
    EXPECT_FALSE(Audio().IsPlaying());
}

TEST_F(AudioTest, AnInterstitialPausesTheCarsThatAreLeft) {
    const auto gone = SceneObject::Create("Gone");
    Audio().PlayAudio(AudioEffects::Engine, true, gone);
    Audio().PlayAudio(AudioEffects::Engine, true, car);
    // The engine's object is destroyed while its sound is on, so pausing and resuming must cope
    // with a car that no longer exists.
    gone->DestroyNow();
    showAd();
    EXPECT_FALSE(Audio().IsPlaying(car));
    closeAd();
    EXPECT_TRUE(Audio().IsPlaying(car));
}

TEST_F(AudioTest, TheAmbienceRunsUntilTheCitysSoundsAreCleaned) {
    // The second visit shows that cleaning leaves the manager able to load and play the ambience
    // again.
    for (int visit = 0; visit < 2; ++visit) {
        Audio().InitAndPlayBuildAudio();
        RunSeconds(60);
        EXPECT_TRUE(Audio().IsPlaying());
        EXPECT_TRUE(Audio().GetAudioClip("house_tap"));

        Audio().CleanCachedBuildAudio();
        EXPECT_FALSE(Audio().GetAudioClip("house_tap"));
        // Looks at each frame, since a clip started late by a leftover timer could be over before
        // a single check at the end.
        for (int frame = 0; frame < 3600; ++frame) {
            RunFrames(1);
            ASSERT_FALSE(Audio().IsPlaying());
        }
    }
}

TEST_F(AudioTest, AGroupWaitsItsPauseAfterTheClipsEnd) {
    const auto city = AssetBundleHelper::Load(Utils::CITY_NAME);
    const auto player = Audio().GetOrAdd<AudioPlayer>();
    player->InitPlayer({.AudioId = {{7}, {}}, .AudioIntervals = {{2, 2}, {1, 1}}}, *city);
    player->PlayAudio();
    Audio().StopAudio();  // Takes the loop away, so that only the group is heard.
    // The pause is 2 seconds: silence at the clip's length + 1.9, sound again at + 2.1.
    RunSeconds(city->Load<AudioClip>("group_0_0")->Length() + 1.9);
    EXPECT_FALSE(Audio().IsPlaying());
    RunSeconds(0.2);
    EXPECT_TRUE(Audio().IsPlaying());
}

TEST_F(AudioTest, AFadeOutTakesTwoSeconds) {
    bool isDone = false;
    Audio().FadeOutLoopAudio(car, [&] { isDone = true; });
    RunSeconds(1);
    // Half of the two seconds has passed, so the volume is down from 1 to about 0.5.
    EXPECT_NEAR(car->Require<AudioSource>()->Volume(), 0.5, 0.02);
    RunSeconds(1.1);
    EXPECT_TRUE(isDone);
}

}  // namespace

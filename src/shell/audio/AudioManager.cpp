/*
 * Holds clips in two maps by name, the effects from startup on and the city's sounds while they
 * are wanted, and answers the base class's lookups from them. The ambience is left to an
 * `AudioPlayer` on the same object, which takes its own clips from the city's archive. `Startup`
 * has to run before effects can be found, and `InitAndPlayBuildAudio` before the city's sounds
 * can.
 */
#include "shell/audio/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/device/Vibration.h"
#include "framework/utils/IoUtils.h"
#include "shell/Upcalls.h"
#include "shell/assets/AssetUtils.h"
#include "shell/audio/AudioPlayer.h"

using namespace Engine;

// The JSON library finds these two by their name.
static void from_json(const IoUtils::Json& json, Interval& interval) {
    // `at` throws on a missing key, where the default of 0 would otherwise stay unnoticed.
    json.at("a").get_to(interval.a);
    json.at("b").get_to(interval.b);
}

static void from_json(const IoUtils::Json& json, AudioStruct& audio) {
    json.at("AudioId").get_to(audio.AudioId);
    json.at("AudioIntervals").get_to(audio.AudioIntervals);
}

namespace {

constexpr std::string_view BUILD_AUDIO_CONFIG_PATH = "Config/BuildAudioConfig";
constexpr float FADE_OUT_SECONDS = 2;

Sequence FadeOut(Ref<AudioSource> source, std::function<void()> callBack) {
    // Fades from the present volume, not from 1: a source at 0.5 is at 0.25 after one second.
    const float startVolume = source->Volume();
    float elapsed = 0;
    while (elapsed < FADE_OUT_SECONDS) {
        co_await NextFrame();
        // The object may be destroyed during the wait, so its source is tested after each one.
        if (!source) co_return;
        elapsed += Clock::DeltaTime();
        // The last frame can overshoot: at 2.1 seconds the factor would be -0.05, so it is held at
        // 0.
        source->SetVolume(startVolume * std::max(1 - elapsed / FADE_OUT_SECONDS, 0.0F));
    }
    if (callBack) callBack();
}

}  // namespace

void AudioManager::Startup() {
    Vibration::Init();
    _cachedClips = LoadClips(Utils::COMMONAB_NAME, AudioEffects::ALL);
    const Ref<AudioManager> self = this;
    Upcalls::Get().watchInterstitials(
        self, [self] { self->PauseAllAudio(); }, [self] { self->UnPauseAllAudio(); });
    _status = ManagerStatus::Started;
}

// A clip that fails to load is logged and left out, so the map holds no null clips.
AudioManager::Clips AudioManager::LoadClips(std::string_view bundleName, std::span<const std::string_view> names) {
    Clips clips;
    for (const std::string_view name : names) {
        if (Clip clip = Utils::LoadBundleAs<AudioClip>(bundleName, name)) {
            clips.emplace(name, std::move(clip));
        } else {
            Log::Info("Failed to load audio clip: {}", name);
        }
    }
    return clips;
}

AudioManager::Clip AudioManager::GetAudioClip(std::string_view audioName) const {
    // The effects are searched first, so they win if a city sound has the same name.
    for (const Clips* clips : {&_cachedClips, &_cachedBuildClips}) {
        if (const auto found = clips->find(audioName); found != clips->end()) return found->second;
    }
    Log::Info("Audio {} not cached", audioName);
    return nullptr;
}

void AudioManager::InitAndPlayBuildAudio() {
    // Read on the first call and kept for later ones.
    if (!_buildAudioConfig) _buildAudioConfig = IoUtils::ReadJsonFileFromResource<AudioStruct>(BUILD_AUDIO_CONFIG_PATH);
    _cachedBuildClips = LoadClips(Utils::CITY_NAME, Upcalls::Get().citySounds);
    const std::shared_ptr<Archive> city = AssetBundleHelper::Load(Utils::CITY_NAME);
    if (!city) return;
    _audioPlayer = GetOrAdd<AudioPlayer>();
    // Has to come before `PlayAudio`, which starts one sequence for each group set up here.
    _audioPlayer->InitPlayer(*_buildAudioConfig, *city);
    _audioPlayer->PlayAudio();
}

void AudioManager::StopBuildAudio() {
    if (_audioPlayer) _audioPlayer->StopAudio();
}

void AudioManager::CleanCachedBuildAudio() {
    // The player holds the ambience clips itself, so stopping it is needed as well to let go of
    // them.
    _cachedBuildClips.clear();
    StopBuildAudio();
}

// The object must exist. It is given a source if it has none. The fade changes the volume alone
// and does not stop the source.
void AudioManager::FadeOutLoopAudio(Target targetObject, std::function<void()> callBack) {
    Run(FadeOut(targetObject->GetOrAdd<AudioSource>(), std::move(callBack)));
}

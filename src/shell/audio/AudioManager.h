#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "shell/IGameManager.h"
#include "shell/audio/AudioEffects.h"
#include "shell/audio/AudioStruct.h"
#include "shell/audio/BaseAudioManager.h"

class AudioPlayer;

/// The game's sounds by name, and the city's ambience: `Managers::Audio()->PlayOneShot(AudioEffects::Win)`.
class AudioManager : public BaseAudioManager, public IGameManager {
public:
    ManagerStatus status() const override { return _status; }
    void Startup() override;

    /// One of AudioEffects, or in the city one of its effects. Any other name is logged.
    Clip GetAudioClip(std::string_view audioName) const override;

    /// Loads the city's sounds and starts its ambience, which goes on across scene changes until it is stopped.
    void InitAndPlayBuildAudio();
    void StopBuildAudio();
    /// Stops the ambience and forgets the city's sounds.
    void CleanCachedBuildAudio();

    /// Lowers the object's volume to nothing over two seconds, then calls back unless its source is gone.
    void FadeOutLoopAudio(Target targetObject, std::function<void()> callBack);

private:
    using Clips = std::map<std::string, Clip, std::less<>>;

    static Clips LoadClips(std::string_view bundleName, std::span<const std::string_view> names);

    ManagerStatus _status = ManagerStatus::Shutdown;
    Clips _cachedClips;
    Clips _cachedBuildClips;
    Engine::Ref<AudioPlayer> _audioPlayer;
    std::optional<AudioStruct> _buildAudioConfig;
};

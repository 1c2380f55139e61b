#pragma once

#include "skins/catalogue/SkinRes.h"

namespace Engine {
class Template;
}

/// What a moving car leaves behind it, and the sound with which it starts.
class ExhaustSkinData final : public SkinRes {
public:
    static constexpr const char* AbPrefix = "exhaustskin.skin";
    static constexpr std::string_view EngineAudioName = "engine_start";

    ExhaustSkinData(int id, int engineStartId);

    /// The archive of the start sound.
    const std::string AbAudioName;

    bool IsUnlocked() const override;
    bool IsSelected() const override;

    /// Null unless the archive is open.
    const std::shared_ptr<Engine::Template>& CachedExhaustTemplate() const { return _cachedExhaustTemplate; }

private:
    void InternalLoad() override;
    void InternalUnload() override;

    std::shared_ptr<Engine::Template> _cachedExhaustTemplate;
};

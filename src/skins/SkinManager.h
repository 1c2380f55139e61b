#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "shell/IGameManager.h"
#include "skins/catalogue/CarSkinData.h"
#include "skins/catalogue/ExhaustSkinData.h"
#include "skins/catalogue/SkinDataLoaded.h"
#include "skins/catalogue/ThemeSkinData.h"
#include "skins/theme/ThemeSkinChanger.h"

namespace Engine {
class AudioClip;
}

/// The level skin that the reward box is filling up for.
struct SkinAward {
    GameAwardType type = GameAwardType::Nothing;
    SkinInfo* skinInfo = nullptr;
};

/// Knows which skins the player has and which one of each kind is worn, keeps the archives of those three open, and
/// puts the theme into the puzzle scene. The records that it hands out last for the process.
class SkinManager : public Engine::Component, public IGameManager, public IResettable {
public:
    ManagerStatus status() const override { return _status; }
    /// Opens the archives of the stored skins.
    void Startup() override;

    // The catalogue. An id or a position that it does not have gives null.
    int GetSkinCount(SkinType type) const { return Loaded(type).SkinCount(); }
    int CarSkinCount() const { return GetSkinCount(SkinType::Car); }
    int ExhaustSkinCount() const { return GetSkinCount(SkinType::Exhaust); }
    int ThemeSkinCount() const { return GetSkinCount(SkinType::Theme); }
    SkinInfo* GetSkinInfoByIndex(SkinType type, int index) const { return Loaded(type).GetSkinInfoByIndex(index); }
    SkinInfo* GetSkinInfo(SkinType type, int id) const { return Loaded(type).GetSkinInfo(id); }
    template <class T>
    T* GetSpSkinData(SkinType type, int id) const {
        return dynamic_cast<T*>(GetSkinInfo(type, id));
    }
    CarSkinData* GetCarSkinDataById(int id) const { return GetSpSkinData<CarSkinData>(SkinType::Car, id); }
    ExhaustSkinData* GetExhaustInfoById(int id) const { return GetSpSkinData<ExhaustSkinData>(SkinType::Exhaust, id); }
    ThemeSkinData* GetThemeInfoById(int id) const { return GetSpSkinData<ThemeSkinData>(SkinType::Theme, id); }

    // The stored choices. One that the catalogue does not have counts as its kind's default, so none of these is null.
    int GetStoredSkinId(SkinType type) const;
    ExhaustSkinData* GetCurrentExhaustSkinData() const;
    ThemeSkinData* GetCurrentThemeSkinData() const;
    // These two also open the skin's archive.
    CarSkinData* GetUpdatedCurrentCarSkinData();
    ThemeSkinData* GetUpdatedCurThemeSkinData();

    // Choosing: the id is stored and its archive opened, but the scene stays as it is. True means that it changed.
    bool IsCurLoadedSkinId(SkinType type, int id) const { return Loaded(type).IsCurLoadedSkinId(id); }
    bool SetCarCurLoadedSkinRes(int id);
    bool SetThemeCurLoadedSkinRes(int id);
    void SetExhaustCurLoadedSkinRes(int id);
    void UpdateCurExhaustSkinId(int id);

    // Choosing and showing, in the running level.
    void ChangeCarSkin(int skinId);
    void ChangeThemeSkin(int skinId);
    void ChangeThemeSkin() { ChangeThemeSkin(GetStoredSkinId(SkinType::Theme)); }
    /// Raised when a theme's parts have been put into the scene.
    Engine::Signal<>& OnThemeSkinChanged() { return _themeChanger.OnSkinChanged(); }
    // Only the theme is bound to the scene: these two throw for cars and exhausts, and do nothing for End.
    void GatherSkins(SkinType type);
    Engine::Signal<>* GetEventOnSkinChanged(SkinType type);

    // Bought skins. Unlocking neither pays for a skin nor chooses it.
    const std::vector<int>& GetUnlockCarSkins() { return UnlockList(SkinType::Car); }
    const std::vector<int>& GetUnlockExhaustSkins() { return UnlockList(SkinType::Exhaust); }
    const std::vector<int>& GetUnlockThemeSkins() { return UnlockList(SkinType::Theme); }
    void UnlockSkin(SkinType type, int id);
    void UnlockCarSkin(int id) { UnlockSkin(SkinType::Car, id); }
    void UnlockExhaustSkin(int id) { UnlockSkin(SkinType::Exhaust, id); }
    void UnlockThemeSkin(int id) { UnlockSkin(SkinType::Theme, id); }

    // Level skins.
    /// The first car, or else theme, that is less than one reward box away.
    SkinAward GetAwardSkinType() const;
    /// Exactly at the skin's level, chooses it for the levels to come and answers true.
    bool UnlockCarSkinByLevel(const SkinInfo& skin) const { return UnlockByLevel(SkinType::Car, skin); }
    bool UnlockThemeSkinByLevel(const SkinInfo& skin) const { return UnlockByLevel(SkinType::Theme, skin); }

    void PlayCurrentExhaustAudio() const;

    /// Takes the theme out of the scene and restarts the body colours; when hard, also closes the skins' archives.
    void ResetResettable(bool isHard) override;
    void ResetSkinMgr(bool isHard) { ResetResettable(isHard); }

private:
    void OnDestroy() override;

    SkinDataLoaded& Loaded(SkinType type) { return _dataLoadedAry.at(static_cast<size_t>(type)); }
    const SkinDataLoaded& Loaded(SkinType type) const { return _dataLoadedAry.at(static_cast<size_t>(type)); }
    std::vector<int>& UnlockList(SkinType type);
    SkinInfo* FindUpcomingLevelSkin(SkinType type) const;
    static bool UnlockByLevel(SkinType type, const SkinInfo& skin);
    void LoadEngineSound(const ExhaustSkinData* exhaust);

    ManagerStatus _status = ManagerStatus::Shutdown;
    std::string _engineSoundAbName;
    std::shared_ptr<Engine::AudioClip> _cachedExhaustClip;
    /// Its archive is being loaded ahead of the first level, and is let go of once the level has it.
    bool _isThemeWarmed = false;
    std::map<SkinType, std::vector<int>> _cachedUnlockSkins;
    std::array<SkinDataLoaded, 3> _dataLoadedAry{SkinDataLoaded(SkinType::Car), SkinDataLoaded(SkinType::Exhaust),
                                                 SkinDataLoaded(SkinType::Theme)};
    Kestrane::Script::Skin::ThemeSkinChanger _themeChanger;
};

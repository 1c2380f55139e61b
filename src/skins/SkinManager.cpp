/*
 * Keeps the stored choice of car, exhaust and theme in step with the loaded record of each, and
 * carries a choice on into the scene. Startup resolves the three stored ids and passes them to the
 * same setters that later choices use; the Change methods then turn to the game controller and,
 * for a theme, the theme changer. Bought skins take a separate path: their ids are parsed from the
 * user data once, and unlocking extends that cached list and writes it back. The user data must be
 * ready before Startup, which both reads and writes it.
 */
#include "skins/SkinManager.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/ParseNumber.h"
#include "engine/scene/Template.h"
#include "game/board/GameController.h"
#include "shell/Managers.h"
#include "shell/analytics/Analytics.h"
#include "shell/assets/ArchiveWarmer.h"
#include "shell/assets/AssetUtils.h"
#include "shell/audio/AudioManager.h"
#include "skins/catalogue/SkinKind.h"

namespace {

/// Pieces that are no number are passed over, so that one damaged id does not cost the player the others.
std::vector<int> ParseIds(const std::string& text) {
    std::vector<int> ids;
    std::istringstream pieces(text);
    for (std::string piece; std::getline(pieces >> std::ws, piece, ';');) {
        // Leading blanks are already skipped, so this trims the trailing ones. For an empty piece,
        // npos + 1 wraps to 0 and the erase does nothing. "12; 7 ;x" gives 12 and 7.
        piece.erase(piece.find_last_not_of(' ') + 1);
        if (const std::optional<int> id = Engine::ParseNumber<int>(piece)) ids.push_back(*id);
    }
    return ids;
}

void StoreSkinId(SkinType type, int id) {
    std::invoke(SkinKind::Of(type).setCurrentId, *Managers::UserData(), id);
}

bool IsBoundToScene(SkinType type) {
    if (type != SkinType::Theme && type != SkinType::End) throw std::out_of_range("type");
    return type == SkinType::Theme;
}

/// The managers all start in one frame, which is long enough already.
Engine::Sequence WarmAfterThisFrame(std::string archiveName) {
    // The name is a by-value parameter because the coroutine still needs it after its caller has
    // returned.
    co_await Engine::NextFrame();
    co_await ArchiveWarmer::Warm(std::move(archiveName), ArchiveWarmer::Meshes::Loaded);
}

}  // namespace

void SkinManager::Startup() {
    _status = ManagerStatus::Started;
    // The ids come from GetStoredSkinId, so a stored car or exhaust that the catalogue lacks is
    // overwritten here with the default.
    SetCarCurLoadedSkinRes(GetStoredSkinId(SkinType::Car));
    SetThemeCurLoadedSkinRes(GetStoredSkinId(SkinType::Theme));
    SetExhaustCurLoadedSkinRes(GetStoredSkinId(SkinType::Exhaust));
    // The first level puts the theme's scenery up in its first frame.
    if (const ThemeSkinData* theme = GetCurrentThemeSkinData()) {
        Run(WarmAfterThisFrame(theme->AbName));
        _isThemeWarmed = true;
    }
}

// The records outlive the engine, and their assets must not.
void SkinManager::OnDestroy() {
    for (SkinDataLoaded& loaded : _dataLoadedAry) {
        loaded.ResetSkinDataLoaded(/*isHard=*/true);
    }
}

int SkinManager::GetStoredSkinId(SkinType type) const {
    const int id = std::invoke(SkinKind::Of(type).currentId, *Managers::UserData());
    // The default is the first record of the kind, so each kind needs at least one record:
    // position 0 is dereferenced unchecked.
    return GetSkinInfo(type, id) != nullptr ? id : GetSkinInfoByIndex(type, 0)->Id;
}

ExhaustSkinData* SkinManager::GetCurrentExhaustSkinData() const {
    return GetExhaustInfoById(GetStoredSkinId(SkinType::Exhaust));
}

ThemeSkinData* SkinManager::GetCurrentThemeSkinData() const {
    return GetThemeInfoById(GetStoredSkinId(SkinType::Theme));
}

CarSkinData* SkinManager::GetUpdatedCurrentCarSkinData() {
    const int id = GetStoredSkinId(SkinType::Car);
    SetCarCurLoadedSkinRes(id);
    return GetCarSkinDataById(id);
}

ThemeSkinData* SkinManager::GetUpdatedCurThemeSkinData() {
    SetThemeCurLoadedSkinRes(GetStoredSkinId(SkinType::Theme));
    return GetCurrentThemeSkinData();
}

bool SkinManager::SetCarCurLoadedSkinRes(int id) {
    // A car id is stored whether or not the load reports a change; a theme id is stored only when
    // it does.
    StoreSkinId(SkinType::Car, id);
    return Loaded(SkinType::Car).SetCurLoadedSkinRes(id);
}

bool SkinManager::SetThemeCurLoadedSkinRes(int id) {
    // Handed to the loader so that the scene can let go of the old theme's parts as part of the
    // switch.
    const auto clearScene = [this] { _themeChanger.ResetSkinChanger(/*isHard=*/false); };
    const bool isChanged = Loaded(SkinType::Theme).SetCurLoadedSkinRes(id, clearScene);
    if (isChanged) StoreSkinId(SkinType::Theme, id);
    return isChanged;
}

void SkinManager::SetExhaustCurLoadedSkinRes(int id) {
    LoadEngineSound(GetExhaustInfoById(id));
    StoreSkinId(SkinType::Exhaust, id);
    Loaded(SkinType::Exhaust).SetCurLoadedSkinRes(id);
}

void SkinManager::UpdateCurExhaustSkinId(int id) {
    if (id != Managers::UserData()->CurrentExhaustSkin()) SetExhaustCurLoadedSkinRes(id);
}

void SkinManager::LoadEngineSound(const ExhaustSkinData* exhaust) {
    // Exhausts that share a sound archive keep the clip that is already loaded.
    if (exhaust == nullptr || exhaust->AbAudioName == _engineSoundAbName) return;
    // The clip has to be released first, because the unload takes the archive's loaded objects
    // with it.
    _cachedExhaustClip.reset();
    AssetBundleHelper::Unload(_engineSoundAbName, /*unloadAllLoadedObjects=*/true);
    // The name is recorded before the load, so a sound that failed to load is not tried again
    // until an exhaust with another archive is chosen. Until then PlayCurrentExhaustAudio stays
    // silent.
    _engineSoundAbName = exhaust->AbAudioName;
    _cachedExhaustClip = Utils::LoadBundleAs<Engine::AudioClip>(_engineSoundAbName, ExhaustSkinData::EngineAudioName);
    if (!_cachedExhaustClip) Engine::Log::Error("The skin archive {} has no start sound", _engineSoundAbName);
}

void SkinManager::PlayCurrentExhaustAudio() const {
    if (_cachedExhaustClip) Managers::Audio()->PlayAudio(_cachedExhaustClip, /*isLoop=*/false);
}

void SkinManager::ChangeCarSkin(int skinId) {
    SetCarCurLoadedSkinRes(skinId);
    GameController::Current()->UpdateSkin(SkinType::Car);
}

void SkinManager::ChangeThemeSkin(int skinId) {
    // The scene's parts are gathered before the switch, since the changer puts the new theme into
    // them.
    GatherSkins(SkinType::Theme);
    SetThemeCurLoadedSkinRes(skinId);
    const ThemeSkinData* theme = GetThemeInfoById(skinId);
    _themeChanger.ChangeSkin(theme);
    // The exchange clears the flag, so the archive warmed at startup is released only once, at the
    // first theme change after it.
    if (std::exchange(_isThemeWarmed, false)) Run(ArchiveWarmer::ReleaseSoon());
    const auto wall = theme != nullptr ? theme->GetLoadedRes(EThemeComp::Wall) : nullptr;
    // The cast gives null when there is no theme, no wall, or a wall that is no template, and the
    // walls are refreshed even then. The local pointer keeps the wall alive during the call.
    GameController::Current()->RefreshWalls(dynamic_cast<const Engine::Template*>(wall.get()));
}

void SkinManager::GatherSkins(SkinType type) {
    if (IsBoundToScene(type)) _themeChanger.GatherSkins();
}

Engine::Signal<>* SkinManager::GetEventOnSkinChanged(SkinType type) {
    return IsBoundToScene(type) ? &OnThemeSkinChanged() : nullptr;
}

std::vector<int>& SkinManager::UnlockList(SkinType type) {
    // Parsed at first use only; a later change to the stored text from elsewhere is not seen. Map
    // entries do not move when other kinds are added, so references handed out stay valid.
    if (!_cachedUnlockSkins.contains(type)) {
        _cachedUnlockSkins.emplace(type, ParseIds(std::invoke(SkinKind::Of(type).unlockedIds, *Managers::UserData())));
    }
    return _cachedUnlockSkins.at(type);
}

void SkinManager::UnlockSkin(SkinType type, int id) {
    std::vector<int>& ids = UnlockList(type);
    // A skin that is already owned ends here, so it is neither logged nor written a second time.
    if (std::ranges::count(ids, id) > 0) return;
    ids.push_back(id);
    const SkinKind& kind = SkinKind::Of(type);
    Analytics::LogEvent(fmt::format("Skin_get_{}", kind.name), {{"id", id}});
    // The whole list is rewritten from the parsed ids, so unreadable pieces disappear from the
    // store: "7;x" becomes "7;9" once 9 is unlocked.
    std::invoke(kind.setUnlockedIds, *Managers::UserData(), fmt::to_string(fmt::join(ids, ";")));
}

SkinAward SkinManager::GetAwardSkinType() const {
    if (SkinInfo* car = FindUpcomingLevelSkin(SkinType::Car)) return {GameAwardType::CarSkin, car};
    if (SkinInfo* theme = FindUpcomingLevelSkin(SkinType::Theme)) return {GameAwardType::ThemeSkin, theme};
    return {};
}

SkinInfo* SkinManager::FindUpcomingLevelSkin(SkinType type) const {
    const int window = Managers::UserData()->GetUpgradeLevelCount();
    const int completed = Managers::UserData()->CompletedClassicPuzzleCount();
    for (int index = 0; index < GetSkinCount(type); ++index) {
        SkinInfo* skin = GetSkinInfoByIndex(type, index);
        // The range leaves out its lower end and includes the upper. With a condition of 10 and a
        // window of 5, completed counts from 6 to 10 are near, while 5 and 11 are not.
        const bool isNear = completed <= skin->UnlockCondition && completed > skin->UnlockCondition - window;
        if (isNear && skin->UnlockWay != UnlockSkinWay::Coin) return skin;
    }
    return nullptr;
}

bool SkinManager::UnlockByLevel(SkinType type, const SkinInfo& skin) {
    // Equality, not "at least": the caller must ask while the count stands exactly at the
    // condition. Only the id is stored; no archive is opened and the list of bought skins is not
    // touched.
    if (Managers::UserData()->CompletedClassicPuzzleCount() != skin.UnlockCondition) return false;
    StoreSkinId(type, skin.Id);
    return true;
}

void SkinManager::ResetResettable(bool isHard) {
    // The scene lets go of the theme first, because a hard reset closes the archives that its
    // parts come from.
    _themeChanger.ResetSkinChanger(/*isHard=*/false);
    for (SkinDataLoaded& loaded : _dataLoadedAry) {
        loaded.ResetSkinDataLoaded(isHard);
    }
}

/*
 * Draws one lot of the city and turns taps on it into purchases. OnCreate finds the children, and
 * OnStart has Init hang up the pendant, place the pictures and show the record's state. A tap goes
 * through OnBuildClicked, which hands the controller a callback to PlayUpgradeAnim. From there the
 * clip is in charge: its events swap the picture half way and tidy up at the end. While it runs,
 * `_isBeingBuilt` holds back both taps and state refreshes, so the old look is not replaced too
 * early.
 */
#include "city/view/Building.h"

#include "city/BuildAudioEffects.h"
#include "city/BuildController.h"
#include "city/data/CityConfig.h"
#include "city/data/CityData.h"
#include "city/view/BuildCard.h"
#include "city/view/BuildingPendant.h"
#include "city/view/CitySprites.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Archive.h"
#include "engine/device/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/extensions/ObjectHelpers.h"
#include "framework/ui/SetSingleCanvas.h"
#include "shell/Managers.h"
#include "shell/Utils.h"
#include "shell/audio/AudioManager.h"
#include "shell/player/UserDataManager.h"
#include "shell/ui/Toast.h"

using namespace Engine;
using Kestrane::Editor::UI::Utils::SetSingleCanvas;

namespace {

/// Taps pass through pixels with less alpha, such as those of a shadow.
constexpr float GROUND_HIT_ALPHA = 0.15F;
// Higher than for the ground, so that a half-transparent shadow thrown over a neighbour lets the
// tap through to it.
constexpr float HOUSE_HIT_ALPHA = 0.5F;

// These must match the last part of a clip's name. ClipPlayer only logs an error for a name it
// does not have.
constexpr std::string_view CAN_BUY_CLIP = "CanBuy";
constexpr std::string_view TAP_CLIP = "Bomb";
constexpr std::string_view BUILD_CLIP = "Unlock";
constexpr std::string_view UPGRADE_CLIP = "Upgrade";

// The picture of the empty lot, and how far the house is moved from its place in the prefab to
// stand on it.
struct Site {
    std::string_view ground;
    Vec3 houseOffset{0};
};

Site SiteOf(BuildType type) {
    switch (type) {
    case BuildType::Apartment:
    case BuildType::Villa: return {"img_ground_locked_2", {-10, -70, 0}};
    case BuildType::Hotel: return {"img_ground_locked_1", {25, -115, 0}};
    default: return {"img_ground_locked_0"};
    }
}

/// Shows a sprite at its own size and about its own pivot, which is what keeps it on its lot.
void ShowInPlace(Image& image, std::shared_ptr<const Sprite> sprite) {
    // A null sprite leaves the old picture, size and pivot as they were. CitySprites gives null
    // while the scene is being left.
    if (!sprite) return;
    image.GetRectTransform().SetPivot(sprite->Pivot());
    image.SetSprite(std::move(sprite));
    // Must follow SetSprite, as the size is taken from the sprite now set.
    image.SetNativeSize();
}

void PlaySound(std::string_view name) {
    // A clip may outlast the city's sounds, which are unloaded on the way out.
    if (!Utils::IsChangingScene()) Managers::Audio()->PlayOneShot(name);
}

/// Slides a bubble sideways where the screen's edge would cut it.
void KeepOnScreen(RectTransform& bubble) {
    constexpr float MARGIN = 16;
    // Both edges are converted to the bubble's own space, to be compared with its rectangle. If
    // they come to -284 and 284 with the margin, a bubble from -320 to 80 gets a shift of 36 + 0
    // and then starts at -284.
    const float left = ScreenToLocalPoint(bubble.Object(), {0, 0}).x + MARGIN;
    const float right = ScreenToLocalPoint(bubble.Object(), Screen::Size()).x - MARGIN;
    const Rect rect = bubble.GetRect();
    const float shift = std::max(left - rect.XMin(), 0.0F) + std::min(right - rect.XMax(), 0.0F);
    bubble.SetAnchoredPosition(bubble.AnchoredPosition() + Vec2{shift, 0});
}

}  // namespace

void Building::OnCreate() {
    _buildController = BuildController::Current();
    _lock = Child<Image>("Lock");
    _lockImg = Child("Lock/LockImg");
    _forSaleImg = Child("Lock/ForSaleImg");
    _unlock = Child("Unlock");
    _buildingBtn = Child<Image>("Unlock/UnlockBtn");
    _upgradePos = Child("Unlock/UnlockBtn/UpgradePos");
    _particlePos = Child("Unlock/ParticlePos");
    _animation = Require<ClipPlayer>();
    // Lift changes the layer for the length of a clip, and Lower puts this one back.
    _orgLayer = Object().GetLayer();

    _lock->SetAlphaHitThreshold(GROUND_HIT_ALPHA);
    _buildingBtn->SetAlphaHitThreshold(HOUSE_HIT_ALPHA);
    _lock->Require<Button>()->OnClick().Connect(this, &Building::OnBuildClicked);
    _buildingBtn->Require<Button>()->OnClick().Connect(this, &Building::OnBuildClicked);
}

void Building::OnStart() {
    // Taken before Init, so that the first refresh sees no change of state. Otherwise a lot that
    // was already for sale would play "CanBuy" each time the scene opens.
    _state = _data->GetState();
    Init();
}

Ref<RectTransform> Building::RectTf() const {
    return Get<RectTransform>();
}

// The order matters: SetLocationBaseOnType moves the house, and with it the markers below it that
// PlacePendant reads.
void Building::Init() {
    const Ref<SceneObject> holder = _buildController->GetCityInWorldCanvasFromId(_data->City->CityId);
    _pendant = Utils::InstantiateFromCity("BuildingPendant", holder)->Require<BuildingPendant>();
    // A tap on the arrow counts as a tap on the house.
    _pendant->UpgradeBtn()->OnClick().Connect(this, &Building::OnBuildClicked);

    if (_state == BuildState::Unlock) InitUnlockShow();
    SetLocationBaseOnType();
    PlacePendant();
    RefreshBuildingStateShow();
    // The refresh above reaches the arrow only for a built house. This call hides it over a lot
    // that is locked or for sale.
    RefreshArrow();
    // Noted before Lift can add such a component, so that Lower can tell a lasting canvas from a
    // borrowed one.
    _isSingleCanvas = static_cast<bool>(Get<SetSingleCanvas>());
}

void Building::RefreshBuildingStateShow() {
    // Another building's clip may end while this one's runs; its own end refreshes it.
    if (_isBeingBuilt) return;

    // `shown` keeps the state that was on screen until now. Only the step from Lock to CanBuy
    // plays the clip; a repeated refresh finds both equal and plays nothing.
    const BuildState shown = std::exchange(_state, _data->GetState());
    const bool isBuilt = _state == BuildState::Unlock;
    _lock->Object().SetActive(!isBuilt);
    _unlock->SetActive(isBuilt);
    if (isBuilt) {
        RefreshArrow();
        return;
    }
    _forSaleImg->SetActive(_state == BuildState::CanBuy);
    _lockImg->SetActive(_state == BuildState::Lock);
    if (shown == BuildState::Lock && _state == BuildState::CanBuy) _animation->Play(CAN_BUY_CLIP);
}

void Building::InitUnlockShow() {
    // The level is capped at the highest one, so a record at level 6 of 5 still shows the fifth
    // look.
    ShowInPlace(*_buildingBtn, CitySprites::LookOf(*_data, std::min(_data->Level, _data->GetMaxLevel())));
}

void Building::SetLocationBaseOnType() {
    const Site site = SiteOf(_data->UnlockSetting->Type);
    ShowInPlace(*_lock, CitySprites::Load(site.ground));
    SceneObject& house = _buildingBtn->Object();
    // The offset is added to the present position, so a second call would move the house again.
    house.SetLocalPosition(house.LocalPosition() + site.houseOffset);
}

void Building::PlacePendant() {
    // The house's picture is wider on the side of its shadow, so the arrow keeps to the middle of the lot.
    const Vec3 position = Object().Position();
    // Takes x and z from the lot and keeps only the marker's height. The marker itself is moved,
    // and the next line reads it back.
    _upgradePos->SetPosition({position.x, _upgradePos->Position().y, position.z});
    _pendant->InitPos(position, _upgradePos->Position(), _particlePos->Position());
}

void Building::RefreshArrow() {
    _pendant->ChangeUpgradeActiveState(_state == BuildState::Unlock && !_data->IsMaxLevel());
    // Having exactly the price is enough: 100 coins for a price of 100 show the normal arrow.
    _pendant->ChangeUpgradeImageShow(Managers::UserData()->Coins() >= _data->GetUpgradePrice());
}

void Building::OnBuildClicked() {
    if (_data->IsLocked()) {
        ShowLockMessage();
        return;
    }
    // Neither a running build nor the for-sale clip may be cut short by a tap.
    if (_isBeingBuilt || _animation->IsPlaying(CAN_BUY_CLIP)) return;
    // In the tutorial only a free building can be opened.
    if (_buildController->IsTutorialing() && _data->GetUpgradePrice() > 0) return;

    // Comes before the level check, so a finished building still becomes the current one, though
    // it opens no card.
    _buildController->SetCurrentBuilding(this);
    if (_data->IsMaxLevel()) return;
    _buildController->SetCurrentCard(this, [building = Ref(this)] { building->PlayUpgradeAnim(); });
    OnTutorialClickBuildEvent.Emit();
}

void Building::ShowLockMessage() {
    // One message at a time: further taps do nothing while the last toast exists.
    if (_toast) return;
    const Ref<SceneObject> canvas = _buildController->WorldCanvas();
    _toast = Utils::InstantiateFromCity("LockToast", canvas);
    _toast->Require<Toast>()->SetLocalPosition(Utils::ConvertLocPosToLocPos(Object(), *canvas));
    // Measures the bubble where it now stands, so it must follow the placing of the toast.
    KeepOnScreen(*_toast->Child<RectTransform>("Bg"));
}

void Building::PlayClickAnim() {
    _animation->Play(TAP_CLIP);
}

void Building::PlayUpgradeAnim() {
    PlayUpgradeAudio();
    _pendant->PlayUpgradeParticle();
    _pendant->ChangeUpgradeActiveState(false);
    // Only OnAnimOveredEvent clears this, so both clips must raise that event, or the building
    // stops answering taps.
    _isBeingBuilt = true;
    // The record already has its new level: 1 means the house was just built, 2 or more that it
    // was upgraded.
    _animation->Play(_data->Level > 1 ? UPGRADE_CLIP : BUILD_CLIP);
    Lift();
}

// Gives the building a canvas of its own and the UI layer while its clip plays. Lower undoes both.
void Building::Lift() {
    GetOrAdd<SetSingleCanvas>()->AddSingleCanvas();
    Object().SetLayer(Kestrane::Script::Utils::ExtentionHelper::S_UILayer());
}

void Building::Lower() {
    if (const Ref<SetSingleCanvas> setter = Get<SetSingleCanvas>(); setter && !_isSingleCanvas)
        setter->RemoveSingleCanvas();
    Object().SetLayer(_orgLayer);
}

void Building::OnUpgradeAnimPlayedEvent() {
    InitUnlockShow();
    const Ref<BuildCard> card = _buildController->CurrentBuildCard();
    // The card may have moved on to another building by now, and is then left alone.
    if (card && card->CurrentBuilding() == Ref(this)) card->InitBuyCard(this);
}

void Building::OnAnimOveredEvent() {
    // Must be cleared before the buildings are refreshed, since RefreshBuildingStateShow returns
    // at once while it is set.
    _isBeingBuilt = false;
    PlacePendant();
    _buildController->RefreshBuildings();
    Lower();
    // Its old look is large, and never comes back.
    Archive::UnloadUnusedAssets();
}

void Building::PlayUpgradeAudio() {
    PlaySound(BuildAudioEffects::BuildHouseLevel);
}

void Building::PlayBuildBombAnimAudio() {
    PlaySound(BuildAudioEffects::HouseBomb);
}

void Building::PlayBuildJumpAnimAudio() {
    PlaySound(BuildAudioEffects::HouseJump);
}

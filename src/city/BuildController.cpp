/*
 * Builds the city scene from the manager's records and the placeholders laid out in the scene,
 * then handles the shared camera, card and effects. OnCreate finds the objects and components;
 * OnStart creates the building views, sorts them and decides whether the tutorial runs. Later
 * calls work on the list of views and on one upgrade card that is made on first use. Leaving
 * starts the scene change and unloads the city's assets after a delay.
 */
#include "city/BuildController.h"

#include <algorithm>

#include "city/BuildManager.h"
#include "city/board/BuildingSetting.h"
#include "city/board/DrawingOrder.h"
#include "city/view/BuildCard.h"
#include "city/view/BuildTutorial.h"
#include "city/view/Building.h"
#include "city/view/CompletedCityPanel.h"
#include "engine/assets/Properties.h"
#include "engine/core/Log.h"
#include "engine/input/FingerDownDetector.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "framework/camera/CameraPinchScaler.h"
#include "framework/camera/VCameraDragger.h"
#include "framework/enums/EnumExtention.h"
#include "framework/tuning/DebugTools.h"
#include "framework/tuning/LabelInput.h"
#include "framework/ui/SetSingleCanvas.h"
#include "shell/Managers.h"
#include "shell/Utils.h"
#include "shell/assets/ArchiveWarmer.h"
#include "shell/audio/AudioManager.h"
#include "shell/coins/CoinAnimationController.h"
#include "shell/ui/Panel.h"

using namespace Engine;
using Kestrane::Editor::UI::Utils::SetSingleCanvas;

namespace {

/// Seconds from the exit's tap, by when the curtain has closed.
constexpr float UNLOAD_DELAY = 0.5F;

// Each city gets one holder under the building canvas and one under the world canvas, both at the
// placeholder's position, so that what hangs in either lines up. City 2 gives the name "City2".
Ref<SceneObject> MakeCityHolder(int cityId, Ref<SceneObject> canvas, const SceneObject& placeholder) {
    const Ref<SceneObject> holder = SceneObject::Create(fmt::format("City{}", cityId), canvas);
    holder->SetPosition(placeholder.Position());
    return holder;
}

void BindTuningField(const SceneObject& fields, std::string_view name, Component& owner, float& value) {
    const Ref<LabelInput> field = fields.Child<LabelInput>(name);
    field->SetValue(value);
    // The value is captured by reference, so it must live as long as the connection. The callers
    // pass a field of the owner itself.
    field->OnEvent_ValidEndEdit.Connect(&owner, [&value](float entered) { value = entered; });
}

}  // namespace

void BuildController::Configure(const Properties& settings) {
    settings.Read("BuildTf", BuildTf);
    settings.Read("cameraTarget", _cameraTarget);
}

void BuildController::OnCreate() {
    s_current = this;
    FindCamera();
    // Needs FindCamera to have run, since it switches the three components found there.
    SetEnableCameraOperation(true);

    _screenCanvas = Child("/ScreenCanvas");
    _buildingCanvas = Child("/TileMap/BuildingCanvas");
    _worldCanvas = Child("/TileMap/WorldCanvas");
    _particle = _worldCanvas->Child("Particle");
    _hud = _screenCanvas->Child("Hud");
    // The order of the children matters: the index in this list is used as the city's id.
    _citiesPalaceholderTf = BuildTf->Children();
    _hud->Child<Button>("ExitBtn")->OnClick().Connect(this, &BuildController::OnExitClicked);
    BindTuningAids();
}

void BuildController::FindCamera() {
    if (const Ref<Camera> camera = Camera::Main()) {
        camera->SetTransparencySortMode(Camera::SortMode::CustomAxis);
        // Together with the custom mode, this sorts transparent sprites by height instead of by
        // their distance from the camera.
        camera->SetTransparencySortAxis(UP);
    }
    _vCamera = Child("/Cameras/VirtualCamera");
    _scaler = _vCamera->Require<CameraPinchScaler>();
    _dragger = _vCamera->Require<VCameraDragger>();
    _touchHandler = Require<FingerDownDetector>();
}

void BuildController::BindTuningAids() {
    const ObjectRef fields = Scene::Find("DebugCanvas/Root");
    // The tuning fields are optional: a scene without them, or with the debug tools hidden, goes
    // on without binding.
    if (!fields || !DebugTools::s_areShown) return;
    fields->SetActive(true);
    BindTuningField(*fields, "slideDamping", *_dragger, _dragger->Damping);
    BindTuningField(*fields, "slideSensitive", *_dragger, _dragger->Sensitivity);
    BindTuningField(*fields, "cameraMin", *_scaler, _scaler->ClampMin);
    BindTuningField(*fields, "cameraMax", *_scaler, _scaler->ClampMax);
}

// The order counts. The coin animation needs the screen canvas from OnCreate, and CheckTutorial
// searches the views that BuildCities makes and may move the camera away from where BuildCities
// pointed it.
void BuildController::OnStart() {
    EnumExtention::MapEnum<BuildType>();
    Utils::ShowOutLoading();
    _coinAnimController =
        Utils::InstantiateFromCommonAb("CoinAnimationController", _screenCanvas)->Require<::CoinAnimationController>();
    Utils::SetNotchPos(*_hud);
    BuildCities();
    CheckTutorial();
    Managers::Audio()->InitAndPlayBuildAudio();
    Run(ArchiveWarmer::ReleaseSoon());
}

void BuildController::BuildCities() {
    const Ref<BuildManager> manager = Managers::Build();
    if (manager->GetAllCities().IsEmpty()) {
        Log::Error("Build data error");
        return;
    }
    // Relies on ids that run from 0 without a gap, because each one is looked up and dereferenced
    // unchecked.
    for (int id = 0; id < manager->GetAllCities().Count(); ++id) {
        BuildCity(*manager->GetCityDataFromId(id));
    }
    DrawingOrder::Sort(_buildings, [](Ref<Building> building) { return Vec2{building->Object().Position()}; });
    // Walking the sorted list and moving each view to the end leaves every holder's children in
    // sorted order. With A1, B1, A2 from cities A and B, A1 goes last under A and then A2 goes
    // after it, while B1 is moved among B's children alone.
    for (const Ref<Building> building : _buildings) {
        // Each goes last in its turn: a place counted over all cities would mix up the siblings of one.
        SceneObject& object = building->Object();
        object.SetSiblingIndex(object.Parent()->ChildCount());
    }
    LookAt(_citiesPalaceholderTf.at(manager->GetCurrentCityId())->Position());
}

// Pairs the markers under the city's placeholder with the building records by index, so reordering
// markers in the scene moves buildings to other places. A city without a placeholder throws.
void BuildController::BuildCity(CityData& city) {
    const SceneObject& placeholder = *_citiesPalaceholderTf.at(city.CityId);
    const ObjectRef holder = MakeCityHolder(city.CityId, _buildingCanvas, placeholder);
    _citiesInWorldTf[city.CityId] = MakeCityHolder(city.CityId, _worldCanvas, placeholder);

    const std::vector<Ref<BuildingSetting>> markers = placeholder.GetAllInChildren<BuildingSetting>();
    // The shorter list decides: 5 markers and 4 records make 4 views, and the fifth marker stays
    // empty.
    for (size_t i = 0; i < std::min(markers.size(), city.Buildings.size()); ++i) {
        const Ref<Building> building = Utils::InstantiateFromCity("Building", holder)->Require<Building>();
        // The marker hangs under the placeholder and the view under the holder, so the local
        // position has to be converted between the two parents.
        building->Object().SetLocalPosition(Utils::ConvertLocPosToLocPos(markers[i]->Object(), *holder));
        // Hands over the manager's own record, not a copy made here, so the view and the save work
        // on the same data.
        building->SetData(city.Buildings[i]);
        if (markers[i]->IsSingleCanvas) building->Object().Add<SetSingleCanvas>();
        _buildings.push_back(building);
    }
}

// The tutorial runs as long as nothing is built in the first city. It leads the player to the
// first building, in drawing order, that costs nothing and can still be upgraded, with the HUD
// hidden and the camera held.
void BuildController::CheckTutorial() {
    SetIsTutorialing(!Managers::Build()->IsHavingBuildInFirstCity());
    if (!_isTutorialing) return;

    const auto free = std::ranges::find_if(_buildings, [](Ref<Building> building) {
        return building->Data().GetUpgradePrice() <= 0 && !building->Data().IsMaxLevel();
    });
    if (free == _buildings.end()) {
        Log::Error("Have no free build!");
        return;
    }
    LookAt((*free)->Object().Position());
    _hud->SetActive(false);
    const Ref<BuildTutorial> tutorial = GetOrAdd<BuildTutorial>();
    tutorial->Init();
    (*free)->OnTutorialClickBuildEvent.Connect(tutorial.Get(), &BuildTutorial::PlayClickBuildAnim);
}

void BuildController::LookAt(Vec3 point) {
    // The target keeps its own depth and follows in x and y alone, while the camera's local depth
    // is set to 0.
    if (_cameraTarget) _cameraTarget->SetPosition({point.x, point.y, _cameraTarget->Position().z});
    _vCamera->SetLocalPosition({point.x, point.y, 0});
}

BuildController::ObjectRef BuildController::GetCityInWorldCanvasFromId(int id) const {
    const auto holder = _citiesInWorldTf.find(id);
    return holder != _citiesInWorldTf.end() ? holder->second : nullptr;
}

void BuildController::SetCurrentBuilding(Ref<Building> building) {
    _currentBuilding = building;
    if (building && building->State() == BuildState::Unlock) building->PlayClickAnim();
}

// One card serves all buildings: it is created on the first call and afterwards just filled again
// and faded in.
void BuildController::SetCurrentCard(Ref<Building> building, std::function<void()> action) {
    if (!_currentCard) {
        _currentCard = Utils::InstantiateFromCity("UpgradePanel", _screenCanvas)->Require<BuildCard>();
        // Connected where the card is created, so that opening it repeatedly does not add the
        // tutorial's handler twice. Outside the tutorial nothing is connected.
        if (const Ref<BuildTutorial> tutorial = Get<BuildTutorial>(); tutorial && _isTutorialing) {
            _currentCard->OnTutorialClickUpgrade.Connect(tutorial.Get(), &BuildTutorial::PlayClickUpgradeAnim);
        }
    }
    ResetCardBuildUpgradeEvent(std::move(action));
    _currentCard->InitBuyCard(building);
    _currentCard->PlayFadeInAnim();
}

void BuildController::ResetCardBuildUpgradeEvent(std::function<void()> action) {
    // An empty action leaves the earlier handler in place. With any other, the card must already
    // exist.
    if (!action) return;
    // Connecting adds a handler, so without clearing first, one upgrade would also run the actions
    // of buildings opened before.
    _currentCard->OnBuildUpgrade.Clear();
    _currentCard->OnBuildUpgrade.Connect(this, std::move(action));
}

void BuildController::SetIsTutorialing(bool isTutorialing) {
    _isTutorialing = isTutorialing;
    SetEnableCameraOperation(!isTutorialing);
}

void BuildController::SetEnableCameraOperation(bool isEnabled) {
    _enableCameraOperation = isEnabled;
    _touchHandler->SetEnabled(isEnabled);
    _dragger->SetEnabled(isEnabled);
    _scaler->SetEnabled(isEnabled);
}

void BuildController::RefreshBuildings() {
    for (const Ref<Building> building : _buildings) {
        building->RefreshBuildingStateShow();
    }
    // The card may not have been opened yet, and then there is no price to refresh.
    if (_currentCard) _currentCard->RefreshPrice();
}

// Reuses an effect that has finished and creates one just when all are busy, so the pool grows to
// the largest number seen playing at once. Three overlapping upgrades make three effects; a
// fourth, after one has ended, takes that one again.
void BuildController::PlayUpgradePlarticle(Vec3 position) {
    const auto idle = std::ranges::find_if(_upgradeParticles, [](auto effect) { return !effect->IsPlaying(); });
    const Ref<ParticleSystem> effect =
        idle != _upgradeParticles.end()
            ? *idle
            : _upgradeParticles.emplace_back(
                  Utils::InstantiateFromCommonAb("building_update", _particle)->Require<ParticleSystem>());
    effect->Object().SetPosition(position);
    effect->Play();
}

void BuildController::ShowCompletedCityPanel(int cityId) {
    Utils::InstantiateFromCity("CompletedCityPanel", _screenCanvas)
        ->Require<CompletedCityPanel>()
        ->Init(*Managers::Build()->GetCityDataFromId(cityId));
}

void BuildController::OnExitClicked() {
    // Ignores further taps while the scene is changing, so the load and the unloading are not
    // scheduled twice.
    if (Utils::IsChangingScene()) return;
    SetIsTutorialing(false);
    Utils::LoadSceneAsync(*this, Utils::PARKING_SCENE_NAME);
    // Unloading waits for the curtain because it takes loaded objects with it, which would
    // otherwise vanish in view of the player.
    Run(Panel::ScheduleTask(UNLOAD_DELAY, &UnLoadCity));
}

// Static and free of member access, so it can run as a plain scheduled task.
void BuildController::UnLoadCity() {
    Managers::Audio()->CleanCachedBuildAudio();
    ArchiveWarmer::Release();
    Utils::UnLoadAb(Utils::CITY_NAME, /*unloadAllLoadedObjects=*/true);
}

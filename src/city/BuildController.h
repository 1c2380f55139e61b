#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class FingerDownDetector;
class ParticleSystem;
}  // namespace Engine

class BuildCard;
class Building;
class CameraPinchScaler;
class CityData;
class CoinAnimationController;
class VCameraDragger;

/// The controller of the city scene. It makes a view for every building, and then serves those views with what they
/// share: the upgrade card, the upgrade particles, the camera and the way back to the puzzle.
///
/// Settings: `BuildTf`, whose child k is the placeholder of city k; `cameraTarget`, an optional object that is moved
/// wherever the camera is pointed.
class BuildController : public Engine::Component {
public:
    using ObjectRef = Engine::Ref<Engine::SceneObject>;

    /// None outside the city scene.
    static Engine::Ref<BuildController> Current() { return s_current; }
    /// Stops the ambience and closes the archive "city". What is still on screen stays until it is destroyed.
    static void UnLoadCity();

    ObjectRef ScreenCanvas() const { return _screenCanvas; }
    ObjectRef BuildingCanvas() const { return _buildingCanvas; }
    ObjectRef WorldCanvas() const { return _worldCanvas; }
    /// The parent of a city's pendants; none for an unknown id.
    ObjectRef GetCityInWorldCanvasFromId(int id) const;
    Engine::Ref<::CoinAnimationController> CoinAnimationController() const { return _coinAnimController; }
    /// In drawing order.
    const std::vector<Engine::Ref<Building>>& Buildings() const { return _buildings; }

    /// The building last tapped. A built one bounces when it is set.
    Engine::Ref<Building> CurrentBuilding() const { return _currentBuilding; }
    void SetCurrentBuilding(Engine::Ref<Building> building);

    /// None until a card has been opened.
    Engine::Ref<BuildCard> CurrentBuildCard() const { return _currentCard; }
    /// Opens the card for a building. Its upgrade then calls this action, and no earlier one.
    void SetCurrentCard(Engine::Ref<Building> building, std::function<void()> action);
    void ResetCardBuildUpgradeEvent(std::function<void()> action);

    bool IsTutorialing() const { return _isTutorialing; }
    /// The camera holds still during the tutorial.
    void SetIsTutorialing(bool isTutorialing);
    bool EnableCameraOperation() const { return _enableCameraOperation; }
    void SetEnableCameraOperation(bool isEnabled);

    /// Brings locks, signs, arrows and the card in line with the levels and the balance.
    void RefreshBuildings();
    /// At a world position.
    void PlayUpgradePlarticle(Engine::Vec3 position);
    void ShowCompletedCityPanel(int cityId);
    void OnExitClicked();

private:
    void Configure(const Engine::Properties& settings) override;
    void OnCreate() override;
    void OnStart() override;

    void FindCamera();
    void BindTuningAids();
    void BuildCities();
    void BuildCity(CityData& city);
    void CheckTutorial();
    void LookAt(Engine::Vec3 point);

    static inline Engine::Ref<BuildController> s_current;

    ObjectRef BuildTf;
    std::vector<ObjectRef> _citiesPalaceholderTf;
    std::map<int, ObjectRef> _citiesInWorldTf;
    std::vector<Engine::Ref<Building>> _buildings;

    ObjectRef _screenCanvas;
    ObjectRef _buildingCanvas;
    ObjectRef _worldCanvas;
    ObjectRef _particle;
    ObjectRef _hud;
    Engine::Ref<::CoinAnimationController> _coinAnimController;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _upgradeParticles;
    Engine::Ref<BuildCard> _currentCard;
    Engine::Ref<Building> _currentBuilding;

    ObjectRef _vCamera;
    ObjectRef _cameraTarget;
    Engine::Ref<CameraPinchScaler> _scaler;
    Engine::Ref<VCameraDragger> _dragger;
    Engine::Ref<Engine::FingerDownDetector> _touchHandler;

    bool _isTutorialing = true;
    bool _enableCameraOperation = true;
};

#pragma once

#include "city/data/BuildData.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class ClipPlayer;
class Image;
class RectTransform;
}  // namespace Engine

class BuildController;
class BuildingPendant;

/// The view of one building: a locked lot, a lot for sale, or the house at its level. A tap opens the upgrade card.
///
/// Its children are the ground "Lock" (with "LockImg" and "ForSaleImg") and "Unlock", which holds "ParticlePos" and the
/// house "UnlockBtn" with its "UpgradePos". Its clip player has "CanBuy", "Bomb", "Unlock" and "Upgrade".
class Building : public Engine::Component {
public:
    /// The record must be set before the first frame. It is BuildManager's, which outlives the scene.
    BuildData& Data() const { return *_data; }
    void SetData(BuildData& data) { _data = &data; }
    /// The state last shown.
    BuildState State() const { return _state; }
    Engine::Ref<Engine::RectTransform> RectTf() const;

    void Init();
    void RefreshBuildingStateShow();
    void PlayClickAnim();
    /// Shows an upgrade that the record has just had.
    void PlayUpgradeAnim();
    void PlayUpgradeAudio();

    // Events of the clips.
    /// The moment at which the new look appears.
    void OnUpgradeAnimPlayedEvent();
    void OnAnimOveredEvent();
    void PlayBuildBombAnimAudio();
    void PlayBuildJumpAnimAudio();

    /// Raised when a tap has opened its card.
    Engine::Signal<> OnTutorialClickBuildEvent;

private:
    void OnCreate() override;
    void OnStart() override;

    void OnBuildClicked();
    void ShowLockMessage();
    void InitUnlockShow();
    void SetLocationBaseOnType();
    void PlacePendant();
    void RefreshArrow();
    void Lift();
    void Lower();

    BuildData* _data = nullptr;
    BuildState _state = BuildState::Lock;
    Engine::Ref<BuildController> _buildController;
    Engine::Ref<BuildingPendant> _pendant;
    Engine::Ref<Engine::SceneObject> _toast;

    Engine::Ref<Engine::Image> _lock;
    Engine::Ref<Engine::SceneObject> _lockImg;
    Engine::Ref<Engine::SceneObject> _forSaleImg;
    Engine::Ref<Engine::SceneObject> _unlock;
    Engine::Ref<Engine::Image> _buildingBtn;
    Engine::Ref<Engine::SceneObject> _upgradePos;
    Engine::Ref<Engine::SceneObject> _particlePos;
    Engine::Ref<Engine::ClipPlayer> _animation;

    int _orgLayer = 0;
    /// While the clip "Unlock" or "Upgrade" plays.
    bool _isBeingBuilt = false;
    /// Whether its slot asked for a canvas of its own for good.
    bool _isSingleCanvas = false;
};

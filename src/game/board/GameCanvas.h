#pragma once

#include <string_view>

#include "framework/bases/UIAdaptedCanvas.h"

namespace Engine {
class Camera;
class InputField;
class Slider;
class Text;
}  // namespace Engine

/// The puzzle scene's canvas. It carries the developers' panels, one of which tunes the camera.
///
/// Settings, all paths: `debugPanel`, `cameraSettingPanel`, `switchCameraSettingButton`, `switchCameraSettingTxt`,
/// `fovInput`, `fovSlider`, `fociInput`, `fociSlider`, `rotateDegreeInput`, `cameraInfoTxt`, `cameraMain`.
class GameCanvas : public Kestrane::Script::Game::UIAdaptedCanvas {
public:
    using SceneObject = Engine::Ref<Engine::SceneObject>;

    void RotateCameraDirection(float multiplier) { RotateCamera(_rotateDegree, multiplier); }
    /// Swings the camera round the scene's x axis.
    void RotateCamera(float degree, float multiplier);
    void ChangeFov(float fieldOfView);
    void ChangeFoci(float focalLength);
    /// These two pass over a text that is no number.
    void OnEndEdit_Fov(const std::string& text);
    void OnEndEdit_Foci(const std::string& text);
    void OnClick_SwitchCameraSetting();
    void RefreshView();

    SceneObject FindSceneObjectByPath(std::string_view path) const { return Object().Find(path); }
    SceneObject FindDebugObjectByPath(std::string_view path) const { return _debugPanelTf->Find(path); }
    /// Switches an object that the scene should have left off; one that is on already is logged and left alone.
    SceneObject DebugValidation(std::string_view path, bool isActive) const;
    template <class T>
    Engine::Ref<T> GetComponentByPath(std::string_view path) const {
        return Child<T>(path);
    }

private:
    void Configure(const Engine::Properties& settings) override;
    void OnCreate() override;
    void RefreshLens();
    void RefreshCameraInfo() const;
    void RefreshSwitchText() const;

    SceneObject _debugPanelTf;
    SceneObject _cameraSettingPanel;
    SceneObject _switchCameraSettingButton;
    Engine::Ref<Engine::Text> _switchCameraSettingTxt;
    Engine::Ref<Engine::InputField> _fovInput;
    Engine::Ref<Engine::Slider> _fovSlider;
    Engine::Ref<Engine::InputField> _fociInput;
    Engine::Ref<Engine::Slider> _fociSlider;
    Engine::Ref<Engine::InputField> _rotateDegreeInput;
    Engine::Ref<Engine::Text> _cameraInfoTxt;
    Engine::Ref<Engine::Camera> _cameraMain;
    float _fov = 0;
    float _foci = 0;
    float _rotateDegree = 1.1F;
};

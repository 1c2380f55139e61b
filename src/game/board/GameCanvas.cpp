/*
 * Runs the developers' camera panel on the puzzle scene's canvas. Sliders, input fields and
 * buttons call the public methods, which change the camera and then write its resulting state back
 * into the widgets. The lens values shown are read from the camera itself, so the sliders, the
 * fields and the camera agree after each change.
 */
#include "game/board/GameCanvas.h"

#include <optional>

#include "engine/assets/Properties.h"
#include "engine/core/Log.h"
#include "engine/core/ParseNumber.h"
#include "engine/render/Camera.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/tuning/DebugTools.h"

namespace {

// Shows 60 as "Fov : 60.00 (input float)". The text is set without notifying, so that a refresh
// does not come back as input.
void ShowNumber(Engine::InputField& field, std::string_view name, float value) {
    field.SetTextWithoutNotify(fmt::format("{} : {:.2f} (input float)", name, value));
}

}  // namespace

void GameCanvas::Configure(const Engine::Properties& settings) {
    UIAdaptedCanvas::Configure(settings);
    settings.Read("debugPanel", _debugPanelTf);
    settings.Read("cameraSettingPanel", _cameraSettingPanel);
    settings.Read("switchCameraSettingButton", _switchCameraSettingButton);
    settings.Read("switchCameraSettingTxt", _switchCameraSettingTxt);
    settings.Read("fovInput", _fovInput);
    settings.Read("fovSlider", _fovSlider);
    settings.Read("fociInput", _fociInput);
    settings.Read("fociSlider", _fociSlider);
    settings.Read("rotateDegreeInput", _rotateDegreeInput);
    settings.Read("cameraInfoTxt", _cameraInfoTxt);
    settings.Read("cameraMain", _cameraMain);
}

void GameCanvas::OnCreate() {
    UIAdaptedCanvas::OnCreate();
    // The flag is read once, here; a later change of it does not show or hide these objects.
    _debugPanelTf->SetActive(DebugTools::s_areShown);
    _switchCameraSettingButton->SetActive(DebugTools::s_areShown);
}

void GameCanvas::RotateCamera(float degree, float multiplier) {
    // The same turn is applied to position and rotation, so the camera moves on an arc round the
    // scene's origin, keeps its distance and keeps the origin at the same spot in its view. A step
    // of 1.1 degrees with a multiplier of -2 swings it by -2.2 degrees.
    const Engine::Quat swing = Engine::AngleAxis(degree * multiplier, Engine::RIGHT);
    Engine::SceneObject& camera = _cameraMain->Object();
    camera.SetPosition(swing * camera.Position());
    camera.SetRotation(swing * camera.Rotation());
    RefreshCameraInfo();
}

void GameCanvas::ChangeFov(float fieldOfView) {
    _cameraMain->SetFieldOfView(fieldOfView);
    RefreshLens();
}

void GameCanvas::ChangeFoci(float focalLength) {
    _cameraMain->SetFocalLength(focalLength);
    RefreshLens();
}

void GameCanvas::OnEndEdit_Fov(const std::string& text) {
    // Without a number nothing is refreshed either, so the field keeps what was typed.
    if (const auto number = Engine::ParseNumber<float>(text)) ChangeFov(*number);
}

void GameCanvas::OnEndEdit_Foci(const std::string& text) {
    if (const auto number = Engine::ParseNumber<float>(text)) ChangeFoci(*number);
}

void GameCanvas::OnClick_SwitchCameraSetting() {
    _cameraSettingPanel->SetActive(!_cameraSettingPanel->IsActiveSelf());
    // The panel is switched first, because the button's text is taken from its new state.
    RefreshView();
}

void GameCanvas::RefreshView() {
    RefreshCameraInfo();
    ShowNumber(*_rotateDegreeInput, "Degree per hit", _rotateDegree);
    RefreshLens();
    RefreshSwitchText();
}

// Field of view and focal length describe the same lens, so setting one changes the other. Both
// are therefore read back after either change.
void GameCanvas::RefreshLens() {
    _fov = _cameraMain->FieldOfView();
    _foci = _cameraMain->FocalLength();
    ShowNumber(*_fovInput, "Fov", _fov);
    ShowNumber(*_fociInput, "Foci", _foci);
    _fovSlider->SetValueWithoutNotify(_fov);
    _fociSlider->SetValueWithoutNotify(_foci);
}

void GameCanvas::RefreshCameraInfo() const {
    const Engine::Vec3 position = _cameraMain->Object().Position();
    const Engine::Quat rotation = _cameraMain->Object().Rotation();
    // The second line shows the x, y and z parts of the quaternion, not angles in degrees.
    _cameraInfoTxt->SetText(fmt::format("P: ({:.2f}, {:.2f}, {:.2f}) \n R: {:.2f}, {:.2f}, {:.2f}", position.x,
                                        position.y, position.z, rotation.x, rotation.y, rotation.z));
}

void GameCanvas::RefreshSwitchText() const {
    // The text names what the next click will do, not the present state.
    _switchCameraSettingTxt->SetText(
        fmt::format("{} camera setting", _cameraSettingPanel->IsActiveSelf() ? "Hide" : "Show"));
}

GameCanvas::SceneObject GameCanvas::DebugValidation(std::string_view path, bool isActive) const {
    const SceneObject object = FindSceneObjectByPath(path);
    if (!object) return {};
    if (object->IsActiveSelf()) {
        Engine::Log::Error("{} should be disEnable by default", object->Name());
    } else {
        object->SetActive(isActive);
    }
    // An object that was already on is returned too; only a path that finds nothing gives null.
    return object;
}

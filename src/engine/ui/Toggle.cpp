/*
 * Holds a state of on or off and shows it by activating one mark and deactivating the other. A tap
 * turns the state over and tells the listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/Properties.h"

namespace Engine {

void Toggle::Configure(const Properties& settings) {
    Control::Configure(settings);
    settings.Read("isOn", _isOn);
    settings.Read("onMark", _onMark);
    settings.Read("offMark", _offMark);
    settings.Bind("onValueChanged", _onValueChanged);
}

void Toggle::OnCreate() {
    Control::OnCreate();
    // Brings the marks in line with the configured state, without telling the listeners.
    SetIsOnWithoutNotify(_isOn);
}

void Toggle::SetIsOn(bool isOn) {
    if (isOn == _isOn) return;
    SetIsOnWithoutNotify(isOn);
    _onValueChanged.Emit(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    if (_onMark) _onMark->SetActive(isOn);
    if (_offMark) _offMark->SetActive(!isOn);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (AcceptsInput()) SetIsOn(!_isOn);
}

}  // namespace Engine

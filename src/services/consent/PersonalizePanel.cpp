/*
 * Wires a consent popup: the back button closes it with nothing stored, while the save button
 * passes the toggle's state to `Consent` and then destroys the popup's object.
 */
#include "services/consent/PersonalizePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "services/consent/Consent.h"
#include "shell/ui/Panel.h"

using namespace Engine;

void PersonalizePanel::OnCreate() {
    _toggle = Child<ScrollView>("SafeArea/Scroll View")->Content()->Child<Toggle>("Toggle");
    Panel::CloseOnClick(Object(), "SafeArea/BackBtn");
    Child<Button>("SafeArea/SaveBtn")->OnClick().Connect(this, &PersonalizePanel::Save);
}

void PersonalizePanel::Save() {
    Consent::Choose(_toggle->IsOn());
    Object().Destroy();
}

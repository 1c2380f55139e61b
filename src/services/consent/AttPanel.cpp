/*
 * Fills a scrolling text with the product's name, and turns the tap on the continue button into a
 * signal for the panel's listeners before removing the panel.
 */
#include "services/consent/AttPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shell/Managers.h"
#include "shell/locale/LocalizationManager.h"
#include "shell/locale/TextUtils.h"

using namespace Engine;

void AttPanel::OnStart() {
    _attContent = Child<ScrollView>("SafeArea/Bg/Scroll View")->Content()->Child<Text>("Content");
    _attContent->SetText(TextUtils::GetLocalizedString("ATT-content", {Managers::Localization()->GetProductName()}));
    Child<Button>("SafeArea/Bg/ContinueBtn")->OnClick().Connect(this, &AttPanel::Continue);
}

void AttPanel::Continue() {
    // Emitted before the panel goes, because the signal is its member and would be destroyed with
    // it.
    OnContinueClickEvent.Emit();
    Object().Destroy();
}

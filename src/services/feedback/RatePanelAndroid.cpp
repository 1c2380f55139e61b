/*
 * Runs a star rating popup. Creation wires the buttons and keeps submit disabled; start collects
 * the star toggles in sibling order; a tap on one sets the count and enables submit. Submitting
 * switches off the rating request, opens the store page or the feedback form, and closes the
 * popup.
 */
#include "services/feedback/RatePanelAndroid.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "services/server/StorePage.h"
#include "shell/Managers.h"
#include "shell/assets/AssetUtils.h"
#include "shell/audio/AudioManager.h"
#include "shell/player/UserDataManager.h"
#include "shell/ui/Panel.h"

using namespace Engine;

namespace {

constexpr int STARS_FOR_STORE = 5;

}  // namespace

void RatePanelAndroid::OnCreate() {
    Panel::CloseOnClick(Object(), "SafeArea/Bg/CloseBtn");
    _submitBtn = Child<Button>("SafeArea/Bg/SubmitBtn");
    _submitBtn->OnClick().Connect(this, &RatePanelAndroid::Submit);
    _submitBtn->SetInteractable(false);
}

void RatePanelAndroid::OnStart() {
    for (const Ref<SceneObject> star : Child("SafeArea/Bg/StarsBox")->Children()) {
        const Ref<Toggle> toggle = star->Require<Toggle>();
        // Reset before the handler is connected, or clearing a lit star would count as choosing
        // it.
        toggle->SetIsOn(false);
        toggle->OnValueChanged().Connect(this, [this, index = star->SiblingIndex()](bool) { ChooseStar(index); });
        _starBox.push_back(toggle);
    }
}

void RatePanelAndroid::ChooseStar(int index) {
    Managers::Audio()->PlayOneShot(AudioEffects::Click);
    for (int star = 0; star < std::ssize(_starBox); ++star) {
        // Without notification, as each change would otherwise come back into `ChooseStar`. Index
        // 2 lights stars 0 to 2 and gives a count of 3.
        _starBox[star]->SetIsOnWithoutNotify(star <= index);
    }
    _starCount = index + 1;
    _submitBtn->SetInteractable(true);
}

void RatePanelAndroid::Submit() {
    // Taken, so that a second tap while the popup fades does nothing.
    const int stars = std::exchange(_starCount, 0);
    if (stars == 0) return;
    Managers::UserData()->SetRateUsEnabled(false);
    if (stars >= STARS_FOR_STORE) {
        OpenStorePage();
    } else {
        Utils::InstantiateFromCommonAb("FeedbackPanel", Object().Parent());
    }
    Panel::DestroyPanel(Object());
}

/*
 * Logs that the notice was shown, fills its text with the addresses of the two documents, and
 * waits for the accept button. Accepting is logged and recorded in the player's data before the
 * popup is destroyed.
 */
#include "services/consent/PrivacyPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/consent/WebPages.h"
#include "shell/Managers.h"
#include "shell/analytics/Analytics.h"
#include "shell/locale/TextUtils.h"
#include "shell/player/UserDataManager.h"

void PrivacyPanel::OnCreate() {
    Analytics::LogEvent("Privacy_dialog_show");
    Child<Engine::Text>("SafeArea/Bg/Scroll View/Viewport/Content/Content")
        ->SetText(
            TextUtils::GetLocalizedString("Privacy-content", {WebPages::UserAgreement(), WebPages::PrivacyPolicy()}));
    Child<Engine::Button>("SafeArea/Bg/AcceptBtn")->OnClick().Connect(this, &PrivacyPanel::Accept);
}

void PrivacyPanel::Accept() {
    Analytics::LogEvent("Privacy_accept_click");
    Managers::UserData()->SetIsAcceptPrivacy(true);
    Object().Destroy();
}
